/*
 * Builds a page that is one read-only text box, filled once in the constructor from a compiled-in
 * text.
 */
#include "ui/ReferencePage.h"

#include <QVBoxLayout>

#include "ui/Design.h"
#include "ui/Resources.h"

namespace zorvalin {

TReferencePage::TReferencePage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet8"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  RichEdit1 = new QPlainTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setFont(DesignFont(Face::Song, 13));
  SetTextColour(RichEdit1, kBlack);
  SetBackground(RichEdit1, kCream);
  // ResourceText gives an empty string when the resource cannot be opened, and the page is then
  // blank; LoadResources must have run before this.
  RichEdit1->setPlainText(ResourceText(QStringLiteral(":/texts/reference.txt")));
  layout->addWidget(RichEdit1);
}

}  // namespace zorvalin
