#include "ui/BrowserModuleLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace zorvalin {

QString BrowserModuleFile() { return QStringLiteral(ZORVALIN_BROWSER_MODULE_FILE); }

QStringList BrowserModuleFolders(const QString& programFolder) {
  QStringList folders;
  const QString besideProgram =
      QDir::cleanPath(programFolder + QStringLiteral("/" ZORVALIN_BROWSER_MODULE_FROM_PROGRAM));
  folders.append(besideProgram);
  const QString installed = QDir::cleanPath(QStringLiteral(ZORVALIN_BROWSER_MODULE_FULL_DIR));
  if (installed != besideProgram) folders.append(installed);
  return folders;
}

BannerBrowserFactory* LoadBrowserModule(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString file = QDir(folder).filePath(BrowserModuleFile());
    if (!QFileInfo(file).isFile()) continue;
    // The loader is not unloaded when it goes: the plugin instance lives on.
    QPluginLoader loader(file);
    if (auto* factory = qobject_cast<BannerBrowserFactory*>(loader.instance())) return factory;
  }
  return nullptr;
}

}  // namespace zorvalin
