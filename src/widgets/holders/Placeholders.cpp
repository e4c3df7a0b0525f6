/*
 * Registers the old particle components and their fields by name, so that stored data can find
 * them. The names are the link to that data: renaming a C++ member is harmless as long as its
 * string stays.
 */
#include "widgets/holders/Placeholders.h"

#include "base/reflection/Register.h"

namespace RQFrame {

// Registered without a base, as a plain value that the emitter keeps in its list.
RQ_CLASS(Particle)
    .Field("position", &Particle::position)
    .Field("energy", &Particle::energy)
    .Field("size", &Particle::size)
    .Field("angularVelocity", &Particle::angularVelocity)
    .Field("velocity", &Particle::velocity);
// `_particles` and `particles` lead to the same member, and the second is marked transient.
RQ_CLASS(ParticleEmitter, Component)
    .Field("particleCount", &ParticleEmitter::particleCount)
    .Field("minSize", &ParticleEmitter::minSize)
    .Field("maxSize", &ParticleEmitter::maxSize)
    .Field("minEnergy", &ParticleEmitter::minEnergy)
    .Field("maxEnergy", &ParticleEmitter::maxEnergy)
    .Field("minEmission", &ParticleEmitter::minEmission)
    .Field("maxEmission", &ParticleEmitter::maxEmission)
    .Field("worldVelocity", &ParticleEmitter::worldVelocity)
    .Field("localVelocity", &ParticleEmitter::localVelocity)
    .Field("rndVelocity", &ParticleEmitter::rndVelocity)
    .Field("angularVelocity", &ParticleEmitter::angularVelocity)
    .Field("rndAngularVelocity", &ParticleEmitter::rndAngularVelocity)
    .Field("emitterVelocityScale", &ParticleEmitter::emitterVelocityScale)
    .Field("_particles", &ParticleEmitter::particles)
    .Field("particles", &ParticleEmitter::particles)
    .Transient()
    .Field("emit", &ParticleEmitter::emit)
    .Field("useWorldSpace", &ParticleEmitter::useWorldSpace);
// The two emitter kinds add no fields of their own and rely on those registered for their base.
RQ_CLASS(EllipsoidParticleEmitter, ParticleEmitter);
RQ_CLASS(MeshParticleEmitter, ParticleEmitter);
RQ_CLASS(ParticleAnimator, Component)
    .Field("rndForce", &ParticleAnimator::rndForce)
    .Field("force", &ParticleAnimator::force)
    .Field("autodestruct", &ParticleAnimator::autodestruct);
RQ_CLASS(ParticleRenderer, Component).Field("lengthScale", &ParticleRenderer::lengthScale);
// Has no fields; only the type itself is made known.
RQ_CLASS(CrashReporter, Component);

}  // namespace RQFrame
