// Points, matrices and boxes. Vectors are rows (p * M), world Z is up, a camera looks down its -Z,
// and a positive angle turns anticlockwise seen from the tip of its axis.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

inline constexpr float kPi = 3.14159265358979f;

constexpr float DegToRad(float degrees) { return degrees * (kPi / 180); }

// Truncates toward zero as a cast does, but is defined for every input: values beyond an int's
// range saturate and NaN gives 0.
constexpr int TruncToInt(double x) {
  if (x >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (x <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return x == x ? static_cast<int>(x) : 0;
}

// The cubic that rises from 0 at x = a to 1 at x = b.
constexpr float smoothstep(float a, float b, float x) {
  if (x <= a) return 0;
  if (x >= b) return 1;
  const float u = (x - a) / (b - a);
  return u * u * (3 - 2 * u);
}

struct IPoint2 {
  int x = 0, y = 0;

  bool operator==(const IPoint2&) const = default;
};

struct Point2 {
  float x = 0, y = 0;

  bool operator==(const Point2&) const = default;
};

constexpr Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }

struct Point3 {
  float x = 0, y = 0, z = 0;

  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  bool operator==(const Point3&) const = default;
};

constexpr Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Point3 operator-(Point3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Point3 operator*(Point3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Point3 operator*(float s, Point3 a) { return a * s; }
constexpr Point3 operator/(Point3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr Point3& operator+=(Point3& a, Point3 b) { return a = a + b; }
constexpr Point3& operator-=(Point3& a, Point3 b) { return a = a - b; }
constexpr Point3& operator*=(Point3& a, float s) { return a = a * s; }

constexpr float DotProd(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Point3 CrossProd(Point3 a, Point3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr float LengthSquared(Point3 a) { return DotProd(a, a); }
inline float Length(Point3 a) { return std::sqrt(DotProd(a, a)); }

// The zero vector stays zero.
inline Point3 Normalize(Point3 a) {
  const float length = Length(a);
  return length > 0 ? a / length : Point3{};
}

inline bool IsFinite(Point3 a) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

// An affine map: three axis rows and a translation. It starts as the identity.
class Matrix3 {
 public:
  constexpr Matrix3() = default;
  constexpr Matrix3(Point3 x, Point3 y, Point3 z, Point3 translation = {})
      : rows_{x, y, z, translation} {}

  constexpr Point3 GetRow(int i) const { return rows_[i]; }
  constexpr void SetRow(int i, Point3 row) { rows_[i] = row; }
  constexpr Point3 GetTrans() const { return rows_[3]; }
  constexpr void SetTrans(Point3 translation) { rows_[3] = translation; }

  // Negative when the map mirrors space.
  constexpr float Determinant() const { return DotProd(CrossProd(rows_[0], rows_[1]), rows_[2]); }

  bool operator==(const Matrix3&) const = default;

 private:
  Point3 rows_[4] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
};

// Maps a direction: the translation is left out.
constexpr Point3 VectorTransform(const Matrix3& m, Point3 v) {
  return v.x * m.GetRow(0) + v.y * m.GetRow(1) + v.z * m.GetRow(2);
}
constexpr Point3 operator*(Point3 p, const Matrix3& m) {
  return VectorTransform(m, p) + m.GetTrans();
}
// First a, then b.
constexpr Matrix3 operator*(const Matrix3& a, const Matrix3& b) {
  return {VectorTransform(b, a.GetRow(0)), VectorTransform(b, a.GetRow(1)),
          VectorTransform(b, a.GetRow(2)), a.GetTrans() * b};
}

// A matrix that has no inverse gives the one that maps everything to the origin.
Matrix3 Inverse(const Matrix3& m);

constexpr Matrix3 TransMatrix(Point3 t) { return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, t}; }
constexpr Matrix3 ScaleMatrix(Point3 s) { return {{s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.z}}; }
Matrix3 RotAngleAxisMatrix(Point3 unitAxis, float radians);
// Turns about X, then Y, then Z.
Matrix3 EulerMatrix(Point3 radians);
// Stands at the eye with -Z toward the target and Y as near to world Z as it can be.
Matrix3 LookAtMatrix(Point3 eye, Point3 target);

struct Ray {
  Point3 p;
  Point3 dir;
};

// An axis-aligned box. It starts empty.
struct Box3 {
  Point3 pmin{1e30f, 1e30f, 1e30f};
  Point3 pmax{-1e30f, -1e30f, -1e30f};

  constexpr bool IsEmpty() const { return pmin.x > pmax.x || pmin.y > pmax.y || pmin.z > pmax.z; }
  constexpr Point3 Center() const { return (pmin + pmax) * 0.5f; }
  // Bit k of the index picks the maximum along axis k.
  constexpr Point3 Corner(int i) const {
    return {i & 1 ? pmax.x : pmin.x, i & 2 ? pmax.y : pmin.y, i & 4 ? pmax.z : pmin.z};
  }

  constexpr Box3& operator+=(Point3 p) { return *this += Box3{p, p}; }
  constexpr Box3& operator+=(const Box3& b) {
    pmin = {std::min(pmin.x, b.pmin.x), std::min(pmin.y, b.pmin.y), std::min(pmin.z, b.pmin.z)};
    pmax = {std::max(pmax.x, b.pmax.x), std::max(pmax.y, b.pmax.y), std::max(pmax.z, b.pmax.z)};
    return *this;
  }
  // Grows a box that is not empty on every side.
  constexpr void EnlargeBy(float margin) {
    if (IsEmpty()) return;
    pmin -= {margin, margin, margin};
    pmax += {margin, margin, margin};
  }
};

// The box around the mapped corners.
Box3 operator*(const Box3& box, const Matrix3& m);

}  // namespace host
