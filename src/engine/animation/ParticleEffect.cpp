#include "engine/animation/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace engine {

void ParticleEffect::SetSprite(std::shared_ptr<Sprite> sprite, const std::string& requested) {
    sprite_ = std::move(sprite);
    requested_ = sprite_ ? std::string() : requested;
}

float ParticleEffect::Random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

void ParticleEffect::Play() {
    playing_ = true;
    clock_ = 0;
    owed_ = 0;
    nextBurst_ = 0;
    Simulate(0);  // bursts at time 0 appear at once
}

void ParticleEffect::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleEffect::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float a = (direction + (Random01() - 0.5f) * spread) * 0.017453292f;
        float v = speed.x + (speed.y - speed.x) * Random01();
        p.velocity = {std::cos(a) * v, std::sin(a) * v};
        p.life = std::max(0.01f, lifetime.x + (lifetime.y - lifetime.x) * Random01());
        p.size = size.x + (size.y - size.x) * Random01();
        particles_.push_back(p);
    }
}

void ParticleEffect::Simulate(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    if (!playing_) return;
    clock_ += dt;
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= clock_) Emit(bursts[nextBurst_++].count);
    if (rate > 0) {
        owed_ += rate * dt;
        int n = static_cast<int>(owed_);
        owed_ -= static_cast<float>(n);
        Emit(n);
    }
    if (clock_ >= duration) {
        if (loop) {
            clock_ = std::fmod(clock_, std::max(0.001f, duration));
            nextBurst_ = 0;
        } else {
            playing_ = false;
        }
    }
}

void ParticleEffect::Update() { Simulate(Time::DeltaTime()); }

void ParticleEffect::Populate(DrawContext& c) const {
    if (particles_.empty()) return;
    const ScreenProjection& proj = *c.projection;
    // In the scene particles face the camera; in the interface they lie in its plane.
    bool faceCamera = !proj.orthographic;
    Mat4 back = proj.view.InverseAffine();
    Vec3 sx = c.world.TransformVector({1, 0, 0});
    float scale = sx.Length();
    for (const Particle& p : particles_) {
        float life = p.age / p.life;
        float s = p.size * (1 + (endScale - 1) * life) * 0.5f;
        Color col = color;
        col.a *= c.alpha * (fadeOut ? 1 - life : 1.f);
        if (col.a <= 0.001f || s <= 0) continue;
        DrawItem item;
        item.kind = sprite_ ? DrawItem::Kind::Art : (requested_.empty() ? DrawItem::Kind::Solid : DrawItem::Kind::Missing);
        item.sprite = sprite_.get();
        item.color = col;
        item.clip = c.clip;
        item.owner = this;
        item.sortingOrder = c.sortingOrder;
        Vec3 corners[4];
        if (faceCamera) {
            Vec3 centre = proj.view.TransformPoint(c.world.TransformPoint({p.position.x, p.position.y, 0}));
            float r = s * scale;
            const Vec2 d[4] = {{-r, -r}, {r, -r}, {r, r}, {-r, r}};
            for (int i = 0; i < 4; ++i) corners[i] = back.TransformPoint({centre.x + d[i].x, centre.y + d[i].y, centre.z});
        } else {
            const Vec2 d[4] = {{-s, -s}, {s, -s}, {s, s}, {-s, s}};
            for (int i = 0; i < 4; ++i)
                corners[i] = c.world.TransformPoint({p.position.x + d[i].x, p.position.y + d[i].y, 0});
        }
        bool visible = true;
        float depth = 0;
        for (int i = 0; i < 4; ++i) {
            Vec3 q = proj.Project(corners[i]);
            if (!proj.orthographic && q.z <= proj.nearClip) visible = false;
            item.quad[i] = {q.x, q.y};
            depth += q.z / 4;
        }
        if (!visible) continue;
        item.depth = depth;
        item.rasterWidth = std::max(1, static_cast<int>(std::lround((item.quad[1] - item.quad[0]).Length())));
        item.rasterHeight = std::max(1, static_cast<int>(std::lround((item.quad[3] - item.quad[0]).Length())));
        c.out->push_back(std::move(item));
    }
}

}  // namespace engine
