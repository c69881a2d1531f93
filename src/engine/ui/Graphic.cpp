/*
 * Projects layout rectangles to four screen corners and tests points against such quads.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

namespace engine {

bool ProjectRect(const engine::Rect& r, const ScreenProjection& projection, const Mat4& world, Vec2 out[4],
                 float* depth) {
    const Vec3 local[4] = {{r.x, r.y, 0}, {r.XMax(), r.y, 0}, {r.XMax(), r.YMax(), 0}, {r.x, r.YMax(), 0}};
    float sum = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 p = projection.Project(world.TransformPoint(local[i]));
        // One corner at or before the near plane rejects the whole rectangle; out may then be
        // partly written.
        if (!projection.orthographic && p.z <= projection.nearClip) return false;
        out[i] = {p.x, p.y};
        sum += p.z;
    }
    if (depth) *depth = sum / 4;
    return true;
}

bool Graphic::ScreenQuad(const ScreenProjection& projection, const Mat4& world, Vec2 out[4], float* depth) const {
    const RectTransform* rt = Rect();
    if (!rt) return false;
    return ProjectRect(rt->LocalRect(), projection, world, out, depth);
}

Color Graphic::DrawColor(float alpha) const {
    Color c = color * tint;
    c.a *= alpha;
    return c;
}

bool PointInQuad(Vec2 p, const Vec2 q[4]) {
    float area = 0;
    // The shoelace sum gives twice the signed area; its sign depends on the winding, hence the
    // fabs below.
    for (int i = 0; i < 4; ++i) area += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
    if (std::fabs(area) < 1e-6f) return false;  // a rectangle without size takes no taps
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point on an edge's line takes no side, so the border counts as inside; elsewhere the
        // sides must agree, whichever the winding.
        if (cross == 0) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

}  // namespace engine
