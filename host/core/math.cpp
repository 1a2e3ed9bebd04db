/*
 * Builds, inverts and applies the matrices that place things in space. Points are row vectors
 * here: in a product the left matrix acts first, rows 0 to 2 hold the images of the axes and row 3
 * the translation. A singular matrix, an eye that sits on its target and an empty box each get a
 * fixed result of their own.
 */
#include "host/sdk/math.h"

namespace host {

Matrix3 Inverse(const Matrix3& m) {
  // In double, since the determinant of a large or small float matrix is often no float.
  double a[3][3], inverse[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) a[i][j] = m.GetRow(i)[j];
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // The cyclic indices give the cofactor its sign: for i = 0, j = 1 this is a12 * a20 - a10 *
      // a22, already negated. Storing it at [j][i] transposes.
      inverse[j][i] = a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1];
    }
  }
  const double determinant =
      a[0][0] * inverse[0][0] + a[0][1] * inverse[1][0] + a[0][2] * inverse[2][0];
  if (determinant == 0) return ScaleMatrix({});

  const Point3 t = m.GetTrans();
  Point3 rows[4];
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) rows[i][j] = static_cast<float>(inverse[i][j] / determinant);
    rows[3][j] = static_cast<float>(
        -(t.x * inverse[0][j] + t.y * inverse[1][j] + t.z * inverse[2][j]) / determinant);
  }
  return {rows[0], rows[1], rows[2], rows[3]};
}

Matrix3 RotAngleAxisMatrix(Point3 unitAxis, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  // Rodrigues' formula.
  const auto turn = [&](Point3 v) {
    // The axis must have length 1, or the result also scales. A quarter turn about Z takes X to Y.
    return v * c + CrossProd(unitAxis, v) * s + unitAxis * (DotProd(unitAxis, v) * (1 - c));
  };
  return {turn({1, 0, 0}), turn({0, 1, 0}), turn({0, 0, 1})};
}

Matrix3 EulerMatrix(Point3 radians) {
  const float cx = std::cos(radians.x), sx = std::sin(radians.x);
  const float cy = std::cos(radians.y), sy = std::sin(radians.y);
  const float cz = std::cos(radians.z), sz = std::sin(radians.z);
  return Matrix3({1, 0, 0}, {0, cx, sx}, {0, -sx, cx}) *
         Matrix3({cy, 0, -sy}, {0, 1, 0}, {sy, 0, cy}) *
         Matrix3({cz, sz, 0}, {-sz, cz, 0}, {0, 0, 1});
}

Matrix3 LookAtMatrix(Point3 eye, Point3 target) {
  const Point3 z = Normalize(eye - target);
  // With the eye on the target there is no direction to take, so the axes stay unturned.
  if (!IsFinite(z) || z == Point3{}) return TransMatrix(eye);
  Point3 x = Normalize(CrossProd({0, 0, 1}, z));
  if (x == Point3{}) x = {1, 0, 0};  // Straight up or down.
  return {x, CrossProd(z, x), z, eye};
}

Box3 operator*(const Box3& box, const Matrix3& m) {
  Box3 mapped;
  // An empty box has no real corners to map, so it must stay empty.
  if (box.IsEmpty()) return mapped;
  for (int i = 0; i < 8; ++i) mapped += box.Corner(i) * m;
  return mapped;
}

}  // namespace host
