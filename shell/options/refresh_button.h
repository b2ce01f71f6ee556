#pragma once

#include "platform/parts.h"
#include "ui/simple_button.h"

namespace shell {

// A plain themed button whose action only shows it released again; a scene may carry it.
class RefreshButton : public ui::SimpleButton {
 public:
  void Submit() override {
    if (Background != nullptr) Background->SetColor(Color);
  }
};

}  // namespace shell
