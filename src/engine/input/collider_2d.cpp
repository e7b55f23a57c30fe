/*
 * Finds the enabled colliders that contain a world point. OnEnable and OnDisable maintain one
 * shared list; the point queries walk it, test the layer mask first and then have the collider
 * carry the point into its object's local space. The offset is taken off there, so ContainsLocal
 * works on a shape placed around the origin.
 */
#include "engine/input/collider_2d.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace eng {
namespace {
std::vector<Collider2D*>& LiveColliders() {
  static std::vector<Collider2D*> live;
  return live;
}

// The & 31 keeps the shift below the mask's width: layer 5 reads bit 5, layer 33 reads bit 1.
bool InMask(const Object& o, std::uint32_t mask) {
  return (mask >> (static_cast<unsigned>(o.Layer()) & 31u)) & 1u;
}

const RegisterType<BoxCollider2D> box;
const RegisterType<CircleCollider2D> circle;
const RegisterType<PolygonCollider2D> polygon;
}  // namespace

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
  t.Base<Component>().Field<&Collider2D::offset>("offset");
}
void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
  t.Base<Collider2D>().Field<&BoxCollider2D::size>("size");
}
void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
  t.Base<Collider2D>().Field<&CircleCollider2D::radius>("radius");
}
void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
  t.Base<Collider2D>().Field<&PolygonCollider2D::points>("points");
}

void Collider2D::OnEnable() {
  LiveColliders().push_back(this);
}

void Collider2D::OnDisable() {
  // The rest keep their order; a collider enabled again goes to the end and is asked last.
  std::erase(LiveColliders(), this);
}

bool Collider2D::OverlapPoint(glm::vec2 world) const {
  glm::vec4 local = GetTransform().WorldToLocal() * glm::vec4(world, 0, 1);
  return ContainsLocal(glm::vec2(local) - offset);
}

glm::vec2 Collider2D::WorldCenter() const {
  return glm::vec2(GetTransform().LocalToWorld() * glm::vec4(LocalCenter(), 0, 1));
}

bool BoxCollider2D::ContainsLocal(glm::vec2 p) const {
  return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
}

bool CircleCollider2D::ContainsLocal(glm::vec2 p) const {
  return p.x * p.x + p.y * p.y <= radius * radius;
}

bool PolygonCollider2D::ContainsLocal(glm::vec2 p) const {
  // Even-odd crossings of a ray towards +x.
  bool inside = false;
  // j trails i, so the first edge joins the last corner to the first and closes the shape. With no
  // points the body never runs and the answer is false.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    glm::vec2 a = points[i], b = points[j];
    // The first test drops horizontal edges, so the division is never by zero, and counts a corner
    // at the ray's height once where the outline crosses it. For a square from (0,0) to (2,2) and
    // p (1,1), only the edge at x = 2 toggles: inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// The middle of the bounding box, not the centroid: corners (0,0), (4,0), (0,2) give (2,1) plus
// the offset.
glm::vec2 PolygonCollider2D::LocalCenter() const {
  if (points.empty()) return offset;
  glm::vec2 lo = points[0], hi = points[0];
  for (auto p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return offset + (lo + hi) * 0.5f;
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 world, std::uint32_t layerMask) {
  for (Collider2D* c : LiveColliders())
    if (InMask(c->GetObject(), layerMask) && c->OverlapPoint(world)) return c;
  return nullptr;
}

std::size_t Physics2D::OverlapPointAll(glm::vec2 world, std::uint32_t layerMask,
                                       std::vector<Collider2D*>& out) {
  std::size_t before = out.size();
  for (Collider2D* c : LiveColliders())
    if (InMask(c->GetObject(), layerMask) && c->OverlapPoint(world)) out.push_back(c);
  return out.size() - before;
}

const std::vector<Collider2D*>& Physics2D::Live() {
  return LiveColliders();
}

}  // namespace eng
