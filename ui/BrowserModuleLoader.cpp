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

// Qt WebEngine expects the OpenGL context that all the program's contexts
// share to exist before it loads, and fails without it. Qt makes that context
// with the application object when asked to then; but that loads the graphics
// driver (some 60 MB with a software renderer) into every run, whether a
// browser is ever started or not. So it is made here, just before the module
// loads, as Qt WebEngine itself would make it.
QOpenGLContext* sharedContext = nullptr;

void DropSharedContext() {
  qt_gl_set_global_share_context(nullptr);
  delete sharedContext;
  sharedContext = nullptr;
}

void ShareOpenGLContexts() {
  if (QOpenGLContext::globalShareContext() != nullptr) return;
  sharedContext = new QOpenGLContext;
  sharedContext->setFormat(QSurfaceFormat::defaultFormat());
  sharedContext->create();
  qt_gl_set_global_share_context(sharedContext);
  qAddPostRoutine(DropSharedContext);  // while the application still exists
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
