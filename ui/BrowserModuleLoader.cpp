#include "ui/BrowserModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QPluginLoader>

QT_BEGIN_NAMESPACE
// Qt's own setter of the context shared by every OpenGL context of the
// program; Qt WebEngine declares and uses it the same way.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace zorvalin {
namespace {

// Qt WebEngine draws through OpenGL contexts shared with the program's
// windows, and fails without them. Qt would make the shared context when the
// application object is made, if asked to then; but that loads the graphics
// driver (some 60 MB with a software renderer) into every run, whether a
// browser is ever started or not. So it is made here, before the module
// loads, exactly as Qt would have made it.
void ShareOpenGLContexts() {
  if (QOpenGLContext::globalShareContext() != nullptr) return;
  auto* context = new QOpenGLContext(QCoreApplication::instance());
  context->setFormat(QSurfaceFormat::defaultFormat());
  context->create();
  qt_gl_set_global_share_context(context);
}

}  // namespace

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
    ShareOpenGLContexts();
    // The loader is not unloaded when it goes: the plugin instance lives on.
    QPluginLoader loader(file);
    if (auto* factory = qobject_cast<BannerBrowserFactory*>(loader.instance())) return factory;
  }
  return nullptr;
}

}  // namespace zorvalin
