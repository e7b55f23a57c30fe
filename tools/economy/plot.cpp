/*
 * Builds the SVG as one growing string and returns it; writing it to a file is left to the caller.
 * PlotSvg first finds the largest values of the run, which set the scales, then lays out two
 * Panels that turn levels and amounts into pixels. Line and Text return finished elements, and
 * later ones cover earlier ones, so the order of appending is the drawing order.
 */
#include "economy/plot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace economy {
namespace {

constexpr double kW = 1200, kH = 860, kLeft = 90, kRight = 100;
constexpr const char* kInk = "#5B4636";
constexpr const char* kGrid = "#E8DCC8";
constexpr const char* kCats = "#F4846F";
constexpr const char* kGold = "#E0A526";
constexpr const char* kPencil = "#4FA3C9";

// One panel: a band of the picture with its own vertical scale; levels share the square-root x.
struct Panel {
  double top, bottom, maxLevel;
  // The square root widens the early levels: with a maximum of 1600, level 400 lies halfway
  // across, at 90 + 1010 * 0.5 = 595. The maximum must be above 0.
  double X(double level) const { return kLeft + (kW - kLeft - kRight) * std::sqrt(level / maxLevel); }
  // SVG y grows downwards, so 0 sits on bottom and max on top: 11 of 22 cats in a panel from 80 to
  // 560 gives 320.
  double Y(double v, double max) const { return bottom - (bottom - top) * v / max; }
};

template <typename F>
std::string Line(const Run& run, const Panel& p, double max, F value, const char* colour, double width,
                 bool step, const char* extra = "") {
  std::string points;
  double lastY = -1;
  for (const auto& s : run.samples) {
    double x = p.X(s.level), y = p.Y(value(s), max);
    // For a stepped line, a corner at the new x and the old height comes first, so a count stays
    // level and then jumps instead of sloping. A lastY of -1 means no point yet.
    if (step && lastY >= 0) points += fmt::format("{:.1f},{:.1f} ", x, lastY);
    points += fmt::format("{:.1f},{:.1f} ", x, y);
    lastY = y;
  }
  return fmt::format(
             R"~(<polyline fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round" {} points="{}"/>)~",
             colour, width, extra, points) +
         "\n";
}

std::string Text(double x, double y, const char* colour, int size, const std::string& text,
                 const char* anchor = "start", const char* weight = "400") {
  return fmt::format(
             R"~(<text x="{:.1f}" y="{:.1f}" fill="{}" font-size="{}" font-weight="{}" text-anchor="{}">{}</text>)~",
             x, y, colour, size, weight, anchor, text) +
         "\n";
}

}  // namespace

std::string PlotSvg(const Run& run) {
  // Starting at 1 keeps the divisions in Panel valid for a run without samples or earnings.
  double maxLevel = 1, maxEarned = 1, maxWallet = 1;
  for (const auto& s : run.samples) {
    maxLevel = std::max(maxLevel, double(s.level));
    maxEarned = std::max(maxEarned, double(s.earned));
    maxWallet = std::max(maxWallet, double(s.gold));
  }
  // Rounding up to a multiple of 2000 makes the quarter marks of the scale whole numbers: 4300
  // becomes 6000, with a mark every 1500.
  maxEarned = std::ceil(maxEarned / 2000) * 2000;
  Panel top{80, 560, maxLevel}, bottom{620, 760, maxLevel};
  std::string svg = fmt::format(
      R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" font-family="Nunito, sans-serif">)~"
      "\n<rect width=\"{0}\" height=\"{1}\" fill=\"#FEFAF0\"/>\n",
      kW, kH);
  svg +=
      Text(kLeft, 42, kInk, 24, "Pacing: a new player who wins every level with two stars", "start", "800");
  for (const Panel* p : {&top, &bottom}) {
    for (int level : {0, 3, 12, 50, 100, 200, 500, 1000, 1716, 2500, 3708}) {
      // A mark beyond the last level would fall to the right of the plot area.
      if (level > maxLevel) continue;
      svg += fmt::format(
                 R"~(<line x1="{0:.1f}" y1="{1}" x2="{0:.1f}" y2="{2}" stroke="{3}" stroke-width="1"/>)~",
                 p->X(level), p->top, p->bottom, kGrid) +
             "\n";
      if (p == &bottom) svg += Text(p->X(level), p->bottom + 22, kInk, 15, std::to_string(level), "middle");
    }
    svg += fmt::format(R"~(<line x1="{0}" y1="{1}" x2="{2}" y2="{1}" stroke="{3}" stroke-width="1.5"/>)~",
                       kLeft, p->bottom, kW - kRight, kInk) +
           "\n";
  }
  svg += Text((kW + kLeft - kRight) / 2, kH - 40, kInk, 16,
              "levels played (square-root scale: normal levels first, hard levels after 1716)", "middle");

  // Top: cats (left scale), gold earned and gold in the wallet (right scale).
  for (int c = 0; c <= 22; c += 2)
    svg += Text(kLeft - 12, top.Y(c, 22) + 5, kCats, 14, std::to_string(c), "end");
  for (int i = 0; i <= 4; ++i) {
    double g = maxEarned * i / 4;
    svg += Text(kW - kRight + 12, top.Y(g, maxEarned) + 5, kGold, 14, std::to_string(int(g)));
  }
  svg += Line(run, top, maxEarned, [](const Sample& s) { return s.earned; }, kGold, 3, false);
  svg += Line(run, top, 22, [](const Sample& s) { return s.cats; }, kCats, 3, true);
  for (std::size_t i = 0; i < run.arrivals.size(); ++i) {
    const auto& a = run.arrivals[i];
    // The arrivals leave out the first cat, hence the 2.
    int count = int(i) + 2;
    double x = top.X(a.level), y = top.Y(count, 22);
    svg += fmt::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="4.5" fill="{}"/>)~", x, y, kCats) + "\n";
    if (count == 2 || count == 5 || count == 10 || count == 22) {
      // Past x = 840 the label goes to the left of its dot and ends there, so that it doesn't run
      // off the picture.
      bool right = x > kW * 0.7;
      svg += Text(right ? x - 10 : x + 10, y - 10, kInk, 15,
                  fmt::format("{} moves in: cat {} at level {}", a.cat, count, a.level),
                  right ? "end" : "start", "700");
    }
  }
  // Bottom: pencils, with the end of the first twenty minutes marked.
  for (int v : {0, 10, 20})
    svg += Text(kLeft - 12, bottom.Y(v, 20) + 5, kPencil, 14, std::to_string(v), "end");
  // Rewards can lift the pencils above 20, so they are cut off there; otherwise the line would
  // rise out of its panel towards the top one.
  svg += Line(run, bottom, 20, [](const Sample& s) { return std::min(s.pencils, 20); }, kPencil, 2.5, false);
  // Time only grows along the samples, so the first one at 20 minutes or more is the crossing. A
  // shorter run gets no mark.
  auto twenty =
      std::find_if(run.samples.begin(), run.samples.end(), [](const Sample& s) { return s.minutes >= 20; });
  if (twenty != run.samples.end()) {
    double x = bottom.X(twenty->level);
    svg +=
        fmt::format(
            R"~(<line x1="{0:.1f}" y1="{1}" x2="{0:.1f}" y2="{2}" stroke="{3}" stroke-width="2" stroke-dasharray="6 4"/>)~",
            x, bottom.top, bottom.bottom, kPencil) +
        "\n";
    svg += Text(x + 8, bottom.top + 16, kInk, 14, fmt::format("20 minutes: level {}", twenty->level));
  }
  svg += Text(kW - kRight, bottom.top - 10, kPencil, 15,
              "pencils: once they run out, each further level waits for the 15-minute refill", "end", "700");

  const std::pair<const char*, const char*> legend[] = {{kCats, "cats in the tower (left)"},
                                                        {kGold, "gold earned (right)"}};
  double ly = top.top + 16;
  for (const auto& [colour, label] : legend) {
    svg += fmt::format(R"~(<rect x="{}" y="{}" width="20" height="6" rx="3" fill="{}"/>)~", kLeft + 20,
                       ly - 6, colour);
    svg += Text(kLeft + 48, ly + 1, kInk, 15, label);
    ly += 24;
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace economy
