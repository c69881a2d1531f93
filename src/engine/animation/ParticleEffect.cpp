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
    CatchUp();
    playing_ = true;
    clock_ = 0;
    owed_ = 0;
    nextBurst_ = 0;
    Simulate(0);  // bursts at time 0 appear at once
}

void ParticleEffect::Stop(bool clear) {
    if (clear) Clear();
    CatchUp();
    playing_ = false;
}

void ParticleEffect::Clear() {
    particles_.clear();
    owedSteps_.clear();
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

void ParticleEffect::Age(float dt) const {
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
}

void ParticleEffect::Owe(float dt) {
    if (owedSteps_.empty()) {
        longestLeft_ = 0;
        float longestLife = 0;
        for (const Particle& p : particles_) {
            longestLeft_ = std::max(longestLeft_, p.life - p.age);
            longestLife = std::max(longestLife, p.life);
        }
        owedTime_ = 0;
        // The owed time tells for sure when all are gone only while a step is far above the
        // rounding of the largest age (2^-24 of it): 16 times it, or the steps are taken now.
        if (!(dt >= longestLife * 0x1p-20f) || !std::isfinite(longestLeft_)) {
            Age(dt);
            return;
        }
    } else if (!(dt >= owedSteps_.front().first * 0.5f) || !(dt <= owedSteps_.front().first * 2)) {
        // A step far from the first owed one: the bound above is not known to hold for it.
        CatchUp();
        Age(dt);
        return;
    }
    if (!owedSteps_.empty() && owedSteps_.back().first == dt) ++owedSteps_.back().second;
    else owedSteps_.emplace_back(dt, 1);
    owedTime_ += dt;
    // Each owed step (at least half the first, so at least 8 times the rounding) adds 7/8
    // of itself to every age or more: past twice the most life left, every particle has
    // gone, whatever else the steps did to them.
    if (owedTime_ > 2.0 * longestLeft_ + 0.05) Clear();
}

void ParticleEffect::CatchUp() const {
    if (owedSteps_.empty()) return;
    for (const auto& [dt, count] : owedSteps_)
        for (std::uint32_t i = 0; i < count && !particles_.empty(); ++i) Age(dt);
    owedSteps_.clear();
}

void ParticleEffect::Simulate(float dt) {
    CatchUp();
    Age(dt);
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

void ParticleEffect::Update() {
    const float dt = Time::DeltaTime();
    if (playing_) Simulate(dt);
    else if (!particles_.empty()) Owe(dt);
}

void ParticleEffect::Populate(DrawContext& c) const {
    CatchUp();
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
