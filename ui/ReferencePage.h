#pragma once
// The reference page (新办法, TabSheet8): the text of the measures and of the
// Supreme People's Court's notice on applying them, read-only.

#include <QPlainTextEdit>
#include <QWidget>

namespace zorvalin {

class TReferencePage : public QWidget {
  Q_OBJECT
 public:
  explicit TReferencePage(QWidget* parent);

 private:
  QPlainTextEdit* RichEdit1 = nullptr;  // fills the page
};

}  // namespace zorvalin
