#pragma once

#include <cmath>

namespace platform {

// World and screen geometry. The engine has no rotation: objects translate and scale only.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  friend bool operator==(const Vec2&, const Vec2&) = default;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend bool operator==(const Vec3&, const Vec3&) = default;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  // Component-wise product, the way scales combine.
  friend Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  Vec2 XY() const { return {x, y}; }
};

// An axis-aligned rectangle: x, y is the bottom-left corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  friend bool operator==(const Rect&, const Rect&) = default;
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

// World-space bounds of something drawn: a centre and a full size (extents are size / 2).
struct Bounds {
  Vec3 center;
  Vec3 size;

  friend bool operator==(const Bounds&, const Bounds&) = default;
  Vec3 Min() const { return center - size * 0.5f; }
  Vec3 Max() const { return center + size * 0.5f; }
  Vec3 Extents() const { return size * 0.5f; }
  bool Contains2D(Vec2 p) const {
    return std::fabs(p.x - center.x) <= std::fabs(size.x) * 0.5f &&
           std::fabs(p.y - center.y) <= std::fabs(size.y) * 0.5f;
  }
};

}  // namespace platform
