// Start-up of the main window and the end of the program.
#include "app/CDC1.h"
#include "app/MainModule.h"
#include "platform/services/ProgramEnd.h"

namespace tw::app {

void EndAtOnce() {
  forms::Form::CloseAllWithoutEvents();
  services::EndProgram();
}

void CDC1::Form_Load() {
  ListTypefaces();
  InitMainWindow();
  CreateWorkFolders();
  BrowseStyleFolder(0);
  Show();
  forms::DoEvents();
  Label4.setCaption(QStringLiteral("新图像文件"));
  SetSizeBar(HScroll1, Pic1[0].height());
  SetSizeBar(HScroll2, Pic1[0].width());
}

void CDC1::Form_QueryUnload(int& cancel, int unloadMode) {
  cancel = 1;  // the toolkit's own unloading does not proceed
  EndAtOnce();
}

void CDC1::退出_Click() { EndAtOnce(); }

}  // namespace tw::app
