#pragma once
// The engine types the game's headers name. Components are held through engine::Ref, assets
// through shared handles, so a header only needs the names; sources include the real headers.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/PerRuntime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/SpriteRef.h"
#include "engine/ui/UIMotion.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Camera;
class DamageNumberSpawner;
class DetectionSensor;
class EventTrigger;
class FeedbackPlayer;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class Rigidbody;
class Slider;
class TweenAnimation;
class WalkerInput;
}  // namespace engine

namespace Vesk {
// A sound asset, named in scene files.
using AudioClipHandle = engine::AudioClipRef;
// A sprite, named in scene files.
using SpriteHandle = engine::SpriteRef;
// How a UI motion repeats (once, loop, ping-pong).
using MotionWrapMode = engine::UIMotionWrapMode;
}  // namespace Vesk
