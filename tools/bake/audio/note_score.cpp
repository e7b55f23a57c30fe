/*
 * Turns the text of a tune or effect into a Score whose notes lie on one timeline of quarter-note
 * beats. Settings and voice declarations go to Parser::Header; once a section is open, a line that
 * starts with a declared voice's name goes to Parser::Notes, so a voice must be declared before
 * its notes. Notes gathers each section from its own beat zero, which lets Finish lay sections end
 * to end in play order, repeats included. A refusal reaches the caller's callback and clears a
 * flag without stopping the read, so one run can report several faults.
 */
#include "bake/audio/note_score.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

namespace bake::audio {
namespace {

struct Instrument {
  const char* name;
  // Bank 128 marks a drum kit: Voice sets ScoreVoice::drums from it, and that flag decides how the
  // voice's notes are read.
  int bank, program;
};

// General MIDI programs by the names a person would use.
constexpr Instrument kInstruments[] = {
    {"piano", 0, 0},         {"bright-piano", 0, 1},  {"electric-piano", 0, 4}, {"harpsichord", 0, 6},
    {"celesta", 0, 8},       {"glockenspiel", 0, 9},  {"music-box", 0, 10},     {"vibraphone", 0, 11},
    {"marimba", 0, 12},      {"xylophone", 0, 13},    {"tubular-bells", 0, 14}, {"dulcimer", 0, 15},
    {"nylon-guitar", 0, 24}, {"steel-guitar", 0, 25}, {"acoustic-bass", 0, 32}, {"fingered-bass", 0, 33},
    {"pizzicato", 0, 45},    {"harp", 0, 46},         {"timpani", 0, 47},       {"strings", 0, 48},
    {"slow-strings", 0, 49}, {"choir", 0, 52},        {"trumpet", 0, 56},       {"french-horn", 0, 60},
    {"clarinet", 0, 71},     {"flute", 0, 73},        {"recorder", 0, 74},      {"pan-flute", 0, 75},
    {"ocarina", 0, 79},      {"kalimba", 0, 108},     {"steel-drums", 0, 114},  {"woodblock", 0, 115},
    {"taiko", 0, 116},       {"melodic-tom", 0, 117}, {"fret-noise", 0, 120},   {"breath", 0, 121},
    {"seashore", 0, 122},    {"bird", 0, 123},        {"applause", 0, 126},     {"drums", 128, 0},
};

struct Drum {
  const char* name;
  int key;
};

// General MIDI percussion keys. A drum voice's notes are looked up here by exact name, so a pitch
// such as c2 is refused there.
constexpr Drum kDrums[] = {
    {"kick", 36},          {"rim", 37},        {"snare", 38},      {"clap", 39},       {"tom-floor", 41},
    {"hat", 42},           {"tom-low", 45},    {"open-hat", 46},   {"tom-mid", 47},    {"crash", 49},
    {"tom-high", 50},      {"ride", 51},       {"ride-bell", 53},  {"tambourine", 54}, {"splash", 55},
    {"cowbell", 56},       {"bongo-high", 60}, {"bongo-low", 61},  {"conga-high", 62}, {"conga-low", 64},
    {"timbale", 65},       {"agogo", 67},      {"cabasa", 69},     {"shaker", 70},     {"whistle", 71},
    {"guiro", 73},         {"claves", 75},     {"block-high", 76}, {"block-low", 77},  {"cuica", 79},
    {"triangle-mute", 80}, {"triangle", 81},
};

// Reads a lower-case letter, any sharps or flats, then the octave digits, into a MIDI key: c4 is
// 12 * (4 + 1) + 0 = 60. The octave has no default, so a bare "c" fails.
bool ParseKey(std::string_view token, int& key) {
  // Indexed from a, while the octave turns over at c; that is why a and b hold the highest values,
  // and b3 (59) lies just below c4 (60).
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (token.empty() || token[0] < 'a' || token[0] > 'g') return false;
  int semitone = kSemitones[token[0] - 'a'];
  std::size_t i = 1;
  // The first character is the note letter, so a 'b' from here on is a flat: bb3 is 48 + 11 - 1 =
  // 58. Accidentals leave the octave number alone, so cb4 is 59 and b#3 is 60.
  for (; i < token.size() && (token[i] == '#' || token[i] == 'b'); ++i) semitone += token[i] == '#' ? 1 : -1;
  if (i == token.size()) return false;
  int octave = 0;
  for (; i < token.size(); ++i) {
    if (token[i] < '0' || token[i] > '9') return false;
    octave = octave * 10 + (token[i] - '0');
  }
  key = 12 * (octave + 1) + semitone;
  return key >= 0 && key <= 127;
}

// Accepts a letter with dots and a triplet mark, or a plain number of quarter notes. The output
// may be overwritten even when the result is false, so use it only on true.
bool ParseLength(std::string_view token, double& beats) {
  if (token.empty()) return false;
  static const std::map<char, double> kNames{{'w', 4},   {'h', 2},    {'q', 1},
                                             {'e', 0.5}, {'s', 0.25}, {'t', 0.125}};
  if (auto it = kNames.find(token[0]); it != kNames.end()) {
    double base = it->second, add = base / 2;
    beats = base;
    std::size_t i = 1;
    // Each dot adds half of what the one before added: "q." is 1.5 beats and "q.." is 1.75. The
    // triplet mark comes after the dots and must end the token; three "q3" fill 2 beats.
    for (; i < token.size() && token[i] == '.'; ++i, add /= 2) beats += add;
    if (i < token.size() && token[i] == '3') beats *= 2.0 / 3.0, ++i;  // a triplet
    return i == token.size();
  }
  try {
    std::size_t used = 0;
    // stod throws when there is no number to read or it is out of range, and the catch turns that
    // into a plain false. Zero and negative lengths are refused, so time in a voice cannot stand
    // still or run backwards.
    beats = std::stod(std::string(token), &used);
    return used == token.size() && beats > 0;
  } catch (...) {
    return false;
  }
}

std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Holds what must survive from one line to the next. Finish runs once, after the last line.
struct Parser {
  Score& score;
  const ScoreFault& fault;
  bool loop;  // a tune's voices must fill each section alike; an effect's may end apart
  bool ok = true;
  // per section, per voice: the notes with beats from the section's start
  std::map<std::string, std::map<int, std::vector<ScoreNote>>> sections;
  // Beats written so far, rests included. It is also where the voice's next note in that section
  // starts, so a voice can continue over several lines.
  std::map<std::string, std::map<int, double>> filled;
  std::map<std::string, int> sectionLines;
  // Sections as first written; this becomes the play order when no play line gives one.
  std::vector<std::string> sectionOrder;
  std::map<int, double> lastLengths;  // a length carries on to the voice's next line
  std::string section;
  int playLine = 0;

  void Refuse(int line, std::string message) {
    ok = false;
    fault(line, std::move(message));
  }

  // Voices are only ever appended, so an index found here stays valid as ScoreNote::voice and as a
  // map key. Gives -1 for an unknown name.
  int VoiceIndex(std::string_view name) const {
    for (std::size_t i = 0; i < score.voices.size(); ++i)
      if (score.voices[i].name == name) return static_cast<int>(i);
    return -1;
  }

  // The whole word must be consumed, so "90bpm" is refused rather than read as 90. It reports the
  // fault itself; callers just return.
  bool Number(int line, const std::string& word, double& value) {
    try {
      std::size_t used = 0;
      value = std::stod(word, &used);
      if (used == word.size()) return true;
    } catch (...) {
    }
    Refuse(line, fmt::format("'{}' is not a number", word));
    return false;
  }

  void Header(int line, const std::vector<std::string>& w) {
    const std::string& key = w[0];
    double value = 0;
    if (key == "meter" && w.size() == 2) {
      // The bottom figure feeds BarBeats, which counts in quarter notes: 6/8 gives 6 * 4 / 8 = 3
      // beats.
      int top = 0, bottom = 0;
      if (std::sscanf(w[1].c_str(), "%d/%d", &top, &bottom) != 2 || top <= 0 ||
          (bottom != 2 && bottom != 4 && bottom != 8))
        return Refuse(line, fmt::format("'{}' is not a meter such as 3/4 or 6/8", w[1]));
      score.meterTop = top, score.meterBottom = bottom;
    } else if ((key == "tempo" || key == "reverb" || key == "tail" || key == "level") && w.size() == 2) {
      if (!Number(line, w[1], value)) return;
      if (key == "tempo" && (value < 20 || value > 300))
        return Refuse(line, "a tempo is 20 to 300 beats a minute");
      if (key == "reverb" && (value < 0 || value > 1)) return Refuse(line, "reverb is 0 to 1");
      if (key == "tail" && (value < 0 || value > 10)) return Refuse(line, "a tail is 0 to 10 seconds");
      (key == "tempo"    ? score.tempo
       : key == "reverb" ? score.reverb
       : key == "tail"   ? score.tail
                         : score.level) = value;
    } else if (key == "voice" && w.size() >= 3) {
      Voice(line, w);
    } else if (key == "play" && w.size() >= 2) {
      // The names are not checked yet, since sections may be written further down; Finish does
      // that. A later play line replaces an earlier one.
      score.play.assign(w.begin() + 1, w.end());
      playLine = line;
    } else if (key == "section" && w.size() == 2) {
      section = w[1];
      if (sectionLines.contains(section))
        return Refuse(line, fmt::format("section '{}' is written twice", section));
      sectionLines[section] = line;
      sectionOrder.push_back(section);
    } else {
      // Also reached by a known keyword with the wrong number of words, and by notes whose voice
      // is undeclared or which come before the first section.
      Refuse(line, fmt::format("cannot read '{}': expected meter, tempo, reverb, tail, level, voice, play, "
                               "section or a voice's notes",
                               key));
    }
  }

  // Builds the voice aside and appends it only when every setting has passed, so a refused
  // declaration leaves no voice behind.
  void Voice(int line, const std::vector<std::string>& w) {
    ScoreVoice v;
    v.name = w[1];
    v.instrument = w[2];
    if (VoiceIndex(v.name) >= 0) return Refuse(line, fmt::format("voice '{}' is declared twice", v.name));
    // Must be settled before the settings are read, because attack, release and q are accepted for
    // noise voices alone.
    if (v.instrument == "noise") {
      v.noise = true;
    } else {
      auto it = std::find_if(std::begin(kInstruments), std::end(kInstruments),
                             [&](const Instrument& i) { return v.instrument == i.name; });
      if (it == std::end(kInstruments))
        return Refuse(line, fmt::format("unknown instrument '{}'", v.instrument));
      v.bank = it->bank, v.program = it->program, v.drums = it->bank == 128;
    }
    // Settings come in name and value pairs after the instrument; a name left over at the end of
    // the line is refused.
    for (std::size_t i = 3; i + 1 < w.size() + 1; i += 2) {
      if (i + 1 >= w.size()) return Refuse(line, fmt::format("'{}' needs a value", w[i]));
      double value = 0;
      if (!Number(line, w[i + 1], value)) return;
      const std::string& k = w[i];
      if (k == "volume" && value >= 0 && value <= 127)
        v.volume = static_cast<int>(value);
      else if (k == "pan" && value >= -1 && value <= 1)
        v.pan = value;
      else if (k == "legato" && value > 0 && value <= 1)
        v.legato = value;
      else if (k == "attack" && value >= 0 && v.noise)
        v.attack = value;
      else if (k == "release" && value >= 0 && v.noise)
        v.release = value;
      else if (k == "q" && value > 0 && v.noise)
        v.q = value;
      else
        return Refuse(line, fmt::format("'{} {}' is not a setting of this voice", k, w[i + 1]));
    }
    score.voices.push_back(std::move(v));
  }

  // Reads one line of a voice's tokens, each being keys, an optional ":length" and an optional
  // accent, as in "c4+e4:q.>". A token that cannot be read ends the line, while a bar of the wrong
  // length is reported and reading goes on.
  void Notes(int line, int voiceIndex, const std::vector<std::string>& w) {
    if (section.empty()) return Refuse(line, "notes come inside a section");
    const ScoreVoice& voice = score.voices[static_cast<std::size_t>(voiceIndex)];
    auto& notes = sections[section][voiceIndex];
    double& at = filled[section][voiceIndex];
    // Starts at one quarter note. It is kept per voice and not per section, so a length also
    // carries into the next section.
    double& lastLength = lastLengths.try_emplace(voiceIndex, 1.0).first->second;
    // Taken afresh on each line: a bar is measured from the line's start or from the last '|' on
    // it.
    double barStart = at;
    bool barOpen = false;
    for (std::size_t i = 1; i < w.size(); ++i) {
      const std::string& token = w[i];
      if (token == "|") {
        // The tolerance absorbs rounding, since triplet lengths have no exact binary form. A '|'
        // with nothing before it, as at the start of a line, is not measured.
        if (barOpen && std::fabs(at - barStart - score.BarBeats()) > 1e-6)
          Refuse(line, fmt::format("a bar of {} holds {} beats; the meter {}/{} asks for {}", voice.name,
                                   at - barStart, score.meterTop, score.meterBottom, score.BarBeats()));
        barStart = at;
        barOpen = false;
        continue;
      }
      barOpen = true;
      std::string_view body = token;
      float accent = 1;
      // The accent mark is the last character, so it has to come off before the length is parsed.
      if (!body.empty() && body.back() == '>')
        accent = 1.2f, body.remove_suffix(1);
      else if (!body.empty() && body.back() == '~')
        accent = 0.7f, body.remove_suffix(1);
      double length = lastLength;
      if (auto colon = body.find(':'); colon != std::string_view::npos) {
        if (!ParseLength(body.substr(colon + 1), length))
          return Refuse(line,
                        fmt::format("'{}' is not a length (w h q e s t, dotted, 3 for triplets, or beats)",
                                    body.substr(colon + 1)));
        body = body.substr(0, colon);
      }
      lastLength = length;
      ScoreNote note;
      note.voice = voiceIndex;
      note.beat = at;
      note.beats = length;
      note.accent = accent;
      // Time moves on before the rest check, so a rest takes up its beats and sets the carried
      // length but adds no note.
      at += length;
      if (body == "r") continue;
      std::string_view rest = body;
      // Splits a chord at '+'. Its keys share one start, length and accent, and each may have its
      // own glide target after '/'.
      while (!rest.empty()) {
        auto plus = rest.find('+');
        std::string_view one = rest.substr(0, plus);
        rest = plus == std::string_view::npos ? std::string_view{} : rest.substr(plus + 1);
        std::string_view to;
        if (auto slash = one.find('/'); slash != std::string_view::npos) {
          to = one.substr(slash + 1);
          one = one.substr(0, slash);
        }
        int key = -1, toKey = -1;
        if (voice.drums) {
          auto d = std::find_if(std::begin(kDrums), std::end(kDrums),
                                [&](const Drum& x) { return one == x.name; });
          if (d != std::end(kDrums)) key = d->key;
        } else {
          ParseKey(one, key);
        }
        if (key < 0)
          return Refuse(line, fmt::format("'{}' is not a {} of voice {}", one, voice.drums ? "drum" : "note",
                                          voice.name));
        if (!to.empty() && (!voice.noise || !ParseKey(to, toKey)))
          return Refuse(line, fmt::format("'{}': only noise voices glide, to a note", token));
        note.keys.push_back(key);
        // Keeps glideTo the same size as keys; a key without a target glides to itself, which
        // holds the pitch still.
        note.glideTo.push_back(toKey < 0 ? key : toKey);
      }
      notes.push_back(std::move(note));
    }
    if (barOpen && std::fabs(at - barStart - score.BarBeats()) > 1e-6 && w.back() == "|")
      Refuse(line, fmt::format("a bar of {} is not whole", voice.name));
  }

  void Finish() {
    if (score.voices.empty()) Refuse(1, "no voice is declared");
    // Without a play line each section is played once, in written order.
    if (score.play.empty()) score.play = sectionOrder;
    if (score.play.empty()) Refuse(1, "there is no section to play");
    std::map<std::string, double> lengths;
    for (auto& [name, voices] : sections) {
      double length = 0;
      // A section lasts as long as its fullest voice, so in an effect the shorter voices simply
      // fall silent before the next section.
      for (auto& [v, beats] : filled[name]) length = std::max(length, beats);
      for (auto& [v, beats] : filled[name]) {
        if (loop && std::fabs(beats - length) > 1e-6)
          Refuse(sectionLines[name],
                 fmt::format("in section {}, voice {} holds {} beats and another {}", name,
                             score.voices[static_cast<std::size_t>(v)].name, beats, length));
      }
      lengths[name] = length;
    }
    double at = 0;
    for (const auto& name : score.play) {
      // An entry appears here once a voice has a line in the section, even one of rests; a section
      // heading alone does not count as written.
      if (!sections.contains(name)) {
        Refuse(playLine ? playLine : 1, fmt::format("section '{}' is played but not written", name));
        continue;
      }
      for (auto& [v, notes] : sections[name]) {
        // Works on a copy, because a section played twice needs its notes again with their own
        // section-relative beats.
        for (auto note : notes) {
          note.beat += at;
          note.sequence = static_cast<int>(score.notes.size());
          score.notes.push_back(std::move(note));
        }
      }
      at += lengths[name];
    }
    score.lengthBeats = at;
    // Reported only when nothing else was refused, as an empty length is often just the result of
    // an earlier fault.
    if (ok && at <= 0) Refuse(1, "the tune has no length");
    // std::sort does not keep the order of equal elements, so sequence settles ties and the layout
    // is the same on each run.
    std::sort(score.notes.begin(), score.notes.end(), [](const ScoreNote& a, const ScoreNote& b) {
      return a.beat != b.beat ? a.beat < b.beat : a.sequence < b.sequence;
    });
  }
};

}  // namespace

// Expects a fresh Score: voices and notes are appended, and settings the text leaves out keep the
// values they came with.
bool ParseScore(std::string_view text, bool loop, Score& score, const ScoreFault& fault) {
  Parser p{score, fault, loop, true, {}, {}, {}, {}, {}, {}, 0};
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // A comment starts with '#' at the start of a line or after a space; in a note it is a sharp.
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        line.resize(i);
        break;
      }
    }
    auto words = Words(line);
    if (words.empty()) continue;
    int voice = p.VoiceIndex(words[0]);
    // Inside a section a voice's name is tried before the keywords, so a voice named like a
    // keyword hides it from there on.
    if (voice >= 0 && !p.section.empty()) {
      p.Notes(number, voice, words);
    } else {
      p.Header(number, words);
    }
  }
  p.Finish();
  return p.ok;
}

}  // namespace bake::audio
