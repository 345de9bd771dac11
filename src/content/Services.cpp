/*
 * Creates one node for each service and adds its component; the sound service also needs an audio
 * source of its own.
 */
#include "content/Services.h"

#include "engine/platform/Resources.h"
#include "services/AnalyticsManager.h"
#include "services/FacebookManager.h"
#include "services/SoundManager.h"
#include "services/TarveskCMS.h"

namespace sorvane {

void BuildServices() {
  Node::Create(std::string(TarveskCMS::nodeName))->Add<TarveskCMS>();
  Node::Create("AnalyticsManager")->Add<AnalyticsManager>();
  Node::Create("FacebookManager")->Add<FacebookManager>();

  const Ref<Node> sound = Node::Create("SoundManager");
  const Ref<AudioSource> click = sound->Add<AudioSource>();
  click->clip = Resources::LoadSound("Sounds/Click");
  // The manager plays through the source on its own node, so the clip is loaded first.
  sound->Add<SoundManager>()->click = click;
}

}  // namespace sorvane
