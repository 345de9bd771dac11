#pragma once

namespace sorvane {

class Collider;

/// Who is inside which trigger.
namespace Contacts {

/// Reports the contacts that ended, then those that began.
void Update();

/// Ends the contacts of a collider that is going.
void Leave(Collider& collider);

}  // namespace Contacts
}  // namespace sorvane
