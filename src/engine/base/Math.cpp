/*
 * Builds, combines, applies and inverts affine transforms, and intersects rectangles. Matrices are
 * column-major, with row r of column c at m[c * 4 + r], and act on column vectors, so a * b
 * applies b first. Points pick up the translation while vectors do not, and the inverse relies on
 * that difference.
 */
#include "engine/base/Math.h"

namespace engine {

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    constexpr float kDeg = 0.017453292f;
    // Most axes are not turned at all: cos(±0) is 1 and sin(±0) is that same zero, exactly.
    auto turn = [](float degrees, float& c, float& s) {
        const float radians = degrees * kDeg;
        if (degrees == 0) {
            c = 1;
            s = radians;
        } else {
            c = std::cos(radians);
            s = std::sin(radians);
        }
    };
    float cx, sx, cy, sy, cz, sz;
    turn(e.x, cx, sx);
    turn(e.y, cy, sy);
    turn(e.z, cz, sz);
    // R = Ry * Rx * Rz, the usual yaw-pitch-roll order of game engines.
    float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Mat4 out;
    // Each rotation column is multiplied by one scale component, so scaling happens along the
    // object's own axes before it is turned.
    out.m = {r00 * s.x, r10 * s.x, r20 * s.x, 0, r01 * s.y, r11 * s.y, r21 * s.y, 0,
             r02 * s.z, r12 * s.z, r22 * s.z, 0, t.x,       t.y,       t.z,       1};
    return out;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = v;
        }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

}  // namespace engine

namespace engine {

Rect Rect::Intersect(const Rect& a, const Rect& b) {
    float x0 = std::fmax(a.x, b.x), y0 = std::fmax(a.y, b.y);
    float x1 = std::fmin(a.XMax(), b.XMax()), y1 = std::fmin(a.YMax(), b.YMax());
    // Sharing only an edge counts as not meeting: x ranges 0..5 and 5..9 give x0 = x1 = 5, so the
    // size is zero. Ranges 0..10 and 6..14 give x0 = 6 and width 4.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec3 Mat4::TransformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::InverseAffine() const {
    // The upper 3x3 block by its adjugate, then the translation moved back through it.
    float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    // These cofactors of the first row serve twice, for the determinant and as the first column of
    // the inverse.
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    // A zero scale on one axis makes the determinant zero. Very small scales land here too:
    // 0.00005 on every axis gives about 1.25e-13.
    if (std::fabs(det) < 1e-12f) return Identity();
    float inv = 1.f / det;
    Mat4 r;
    r.m = {A * inv, B * inv, C * inv, 0,
           -(b * i - c * h) * inv, (a * i - c * g) * inv, -(a * h - b * g) * inv, 0,
           (b * f - c * e) * inv, -(a * f - c * d) * inv, (a * e - b * d) * inv, 0,
           0, 0, 0, 1};
    // From p = M * x + t follows x = inv(M) * p - inv(M) * t, so the new translation is the old
    // one passed through the inverted block and negated.
    Vec3 t = r.TransformVector(Translation());
    r.m[12] = -t.x;
    r.m[13] = -t.y;
    r.m[14] = -t.z;
    return r;
}

}  // namespace engine
