// 2D colliders on world objects, for finding what a finger touched: a box, a circle or a polygon in
// the object's local units (its transform places, rotates and scales them). Only live colliders
// (enabled, in an active object of a loaded scene) are found.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace eng {

class Collider2D : public Component {
 public:
  static void Describe(TypeBuilder<Collider2D>& t);

  glm::vec2 offset{0};

  bool OverlapPoint(glm::vec2 world) const;
  glm::vec2 WorldCenter() const;

 protected:
  virtual bool ContainsLocal(glm::vec2 local) const = 0;
  virtual glm::vec2 LocalCenter() const { return offset; }
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D final : public Collider2D {
 public:
  static void Describe(TypeBuilder<BoxCollider2D>& t);
  glm::vec2 size{1};

 protected:
  bool ContainsLocal(glm::vec2 local) const override;
};

class CircleCollider2D final : public Collider2D {
 public:
  static void Describe(TypeBuilder<CircleCollider2D>& t);
  float radius = 0.5f;

 protected:
  bool ContainsLocal(glm::vec2 local) const override;
};

// A simple polygon (convex or not) by its corners in order.
class PolygonCollider2D final : public Collider2D {
 public:
  static void Describe(TypeBuilder<PolygonCollider2D>& t);
  std::vector<glm::vec2> points;

 protected:
  bool ContainsLocal(glm::vec2 local) const override;
  glm::vec2 LocalCenter() const override;
};

// Point queries over the live colliders. A layer mask has bit n for layer n.
struct Physics2D {
  // The first collider found at the point (colliders are asked in the order they came alive), or null.
  static Collider2D* OverlapPoint(glm::vec2 world, std::uint32_t layerMask = ~0u);
  // Every collider at the point, in that order; returns how many were added to `out`.
  static std::size_t OverlapPointAll(glm::vec2 world, std::uint32_t layerMask, std::vector<Collider2D*>& out);
  static const std::vector<Collider2D*>& Live();
};

}  // namespace eng
