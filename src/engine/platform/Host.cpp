/*
 * Keeps the one installed host and a queue of messages, which `Deliver` empties into the
 * components of the nodes they name.
 */
#include "engine/platform/Host.h"

#include "engine/scene/Scene.h"

namespace sorvane {
namespace {

struct Message {
  std::string nodeName;
  std::string method;
  std::string text;
};

std::shared_ptr<Host> installed;
std::vector<Message> queued;

}  // namespace

Host* Host::Current() { return installed.get(); }

void Host::Install(std::shared_ptr<Host> host) {
  installed = std::move(host);
  queued.clear();
}

bool Host::BackKeyClosedCard() { return installed && installed->CloseCardOnBackKey(); }

void Host::Send(std::string nodeName, std::string method, std::string text) {
  queued.push_back({std::move(nodeName), std::move(method), std::move(text)});
}

void Host::Deliver() {
  if (installed) installed->Tick();
  // The queue is emptied before the loop, so a receiver may call `Send`: its message waits for the
  // next `Deliver`. What `Tick` sends still goes out now, and a message whose node is not found is
  // dropped.
  for (const Message& message : std::exchange(queued, {})) {
    if (const Ref<Node> receiver = Scene::Find(message.nodeName)) {
      receiver->Notify([&](Component& component) { component.OnHostMessage(message.method, message.text); });
    }
  }
}

}  // namespace sorvane
