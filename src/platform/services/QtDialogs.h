#pragma once
// The real common dialogs: Qt's own (non-native) file, colour and font dialogs, owned by the
// window DialogOwner gives.
#include "platform/services/DialogService.h"

namespace tw::services {

class QtDialogs final : public DialogService {
 public:
  FileDialogAnswer ShowFile(const FileDialogRequest& request) override;
  ColorDialogAnswer ShowColor(const ColorDialogRequest& request) override;
  FontDialogAnswer ShowFont(const FontDialogRequest& request) override;
};

}  // namespace tw::services
