#include <QApplication>

#include "app/CDC1.h"
#include "platform/services/Translation.h"

int main(int argc, char** argv) {
  // Message boxes and common dialogs are the toolkit's own widgets, so the skin reaches them.
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication app(argc, argv);
  tw::services::InstallChineseTranslation();
  tw::app::CDC1& main = tw::app::Cdc1();
  main.Load();  // the load handling starts the program and shows the window
  if (!main.visible()) main.Show();
  return app.exec();
}
