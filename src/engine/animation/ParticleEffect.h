#pragma once
// A simple particle effect: sprites thrown out from the object in bursts and/or a
// steady stream, moving in the object's own plane (x-y) with gravity, growing or
// shrinking and fading over their life. Units are the object's own: interface units
// inside a canvas, world units in the scene (there drawn as billboards). Particles use a
// random generator of their own, so effects never change the game's random draws.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/DrawList.h"

namespace engine {

class ParticleEffect : public Copyable<ParticleEffect, Drawable> {
public:
    struct Burst {
        float time = 0;
        int count = 10;
    };

    bool playOnAwake = false;
    bool loop = false;
    float duration = 1;  // seconds of emitting per play
    float rate = 0;      // particles per second while emitting
    std::vector<Burst> bursts;
    Vec2 lifetime{0.6f, 1.0f};
    Vec2 speed{100, 200};
    Vec2 size{30, 50};
    float direction = 90;  // degrees, 0 = +x, 90 = up
    float spread = 360;    // degrees around the direction
    Vec2 gravity{0, 0};
    float endScale = 1;
    bool fadeOut = true;
    Color color = Color::White();
    int maxParticles = 200;

    void SetSprite(std::shared_ptr<Sprite> sprite, const std::string& requested = {});
    void Play();
    void Stop(bool clear = false);
    void Clear();
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const {
        CatchUp();
        return playing_ || !particles_.empty();
    }
    int ParticleCount() const {
        CatchUp();
        return static_cast<int>(particles_.size());
    }
    void SetSeed(std::uint32_t seed) { rng_ = seed ? seed : 1; }

    void Awake() override;
    void Update() override;
    void Populate(DrawContext& context) const override;
    // Advances the effect by dt seconds (Update does this with the frame time).
    void Simulate(float dt);

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1, size = 1;
    };
    float Random01();
    void Emit(int count);
    // Moves and ages the particles by one step and lets those whose life is over go.
    void Age(float dt) const;

    // An effect that has stopped emitting only moves what it threw out, and nobody sees
    // that until it is drawn or counted: its frames' steps wait until then (as runs of
    // equal steps, taken one by one as they would have been), or are dropped together
    // with the particles once they are sure to have outlived every one of them.
    void Owe(float dt);
    void CatchUp() const;
    mutable std::vector<std::pair<float, std::uint32_t>> owedSteps_;
    double owedTime_ = 0;  // the owed steps' sum
    float longestLeft_ = 0;  // the most life any particle had left when the steps began to wait

    std::shared_ptr<Sprite> sprite_;
    std::string requested_;
    bool playing_ = false;
    float clock_ = 0, owed_ = 0;
    std::size_t nextBurst_ = 0;
    mutable std::vector<Particle> particles_;
    std::uint32_t rng_ = 0x2545F491u;
};

}  // namespace engine
