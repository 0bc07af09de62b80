#include "tests/ui/StandInFace.h"

#include <QFont>
#include <QFontInfo>
#include <cstdio>

#include "ui/Design.h"

namespace zorvalin::test {

bool UseStandInFaceFromEnvironment() {
  const QString face = qEnvironmentVariable("ZORVALIN_TEST_FACE");
  if (face.isEmpty()) return true;
  for (const QString& designed : {QStringLiteral("宋体"), QStringLiteral("黑体")}) {
    QFont::removeSubstitutions(designed);
    QFont::insertSubstitution(designed, face);
  }
  // Qt falls back to any face quietly; the test must not pass on another one.
  for (const Face designed : {Face::Song, Face::Hei}) {
    const QString resolved = QFontInfo(DesignFont(designed, 15, Weight::Regular)).family();
    if (resolved != face) {
      std::fprintf(stderr, "The design's fonts resolve to %s, not to %s: is it installed?\n",
                   qPrintable(resolved), qPrintable(face));
      return false;
    }
  }
  return true;
}

}  // namespace zorvalin::test
