#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

// Components that older templates still carry. They keep their data, so that those templates load, and do nothing.

namespace RQFrame {

struct Particle {
  Vector3 position;
  float energy = 0.0f;
  float size = 0.0f;
  float angularVelocity = 0.0f;
  float velocity = 0.0f;
};

class ParticleEmitter : public Component {
 public:
  // Nothing here keeps this in step with the size of `particles`.
  int particleCount = 0;
  float minSize = 0.0f;
  float maxSize = 0.0f;
  float minEnergy = 0.0f;
  float maxEnergy = 0.0f;
  float minEmission = 0.0f;
  float maxEmission = 0.0f;
  Vector3 worldVelocity;
  Vector3 localVelocity;
  Vector3 rndVelocity;
  float angularVelocity = 0.0f;
  float rndAngularVelocity = 0.0f;
  float emitterVelocityScale = 0.0f;
  std::vector<Particle> particles;
  bool emit = false;
  bool useWorldSpace = false;

  // Leaves `particles` and `particleCount` as they are.
  void ClearParticles() {}
  // Ignores the count and adds no particle, whatever `emit` says.
  void Emit(int /*count*/) {}
};

class EllipsoidParticleEmitter : public ParticleEmitter {};
class MeshParticleEmitter : public ParticleEmitter {};

class ParticleAnimator : public Component {
 public:
  Vector3 rndForce;
  Vector3 force;
  bool autodestruct = false;
};

class ParticleRenderer : public Component {
 public:
  float lengthScale = 0.0f;
};

class CrashReporter : public Component {};

}  // namespace RQFrame
