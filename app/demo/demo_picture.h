#pragma once

#include "platform/behaviour.h"

namespace app::demo {

// Lays out a small picture of tiles below its object: one instance of the template "template"
// per character of the rows in "pattern" ('#' filled, anything else empty), "spacing" world
// units apart, centred on the object, tinted "fillColor" or "emptyColor". A missing template
// or pattern draws nothing.
class DemoPicture : public platform::Behaviour {
 public:
  void Awake() override;
};

}  // namespace app::demo
