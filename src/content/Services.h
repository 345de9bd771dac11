#pragma once

namespace sorvane {

/// Adds the top-level nodes of the bridge to the host, analytics, sharing and sound, which outlive their scene.
void BuildServices();

}  // namespace sorvane
