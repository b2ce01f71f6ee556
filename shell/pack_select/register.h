#pragma once

namespace automation {
struct Registration;
}

namespace shell {

// The pack select screen's behaviours: "PackSelectScreen", "PackSelectButton".
void RegisterPackSelect(automation::Registration& registration);

}  // namespace shell
