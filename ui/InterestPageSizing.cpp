// The interest page's results as the window's size allows: the table and the
// notes share the room below the total and grow with the window, the table's
// columns fit its width, and Tab visits the controls in reading order.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>

#include "ui/Design.h"
#include "ui/InterestPage.h"
#include "ui/TextBridge.h"

namespace zorvalin {

namespace {

constexpr int kResultsTop = 139;  // below the total's row
constexpr int kLeft = 8;
// From the results to the panel's edges, as the controls above keep them.
constexpr int kRightMargin = 12;
constexpr int kBottomMargin = 3;
constexpr int kGap = 2;
// At least this many rows of the table show, however many lines the notes have.
constexpr int kRowsAtLeast = 4;
constexpr int kCellPadding = 7;
// The table's text, smaller only where its columns would not fit otherwise.
constexpr std::array<int, 3> kTablePixels = {12, 11, 10};

int RowHeight(const QFont& font) { return QFontMetrics(font).height() + 1; }

}  // namespace

bool TInterestPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel && event->type() == QEvent::Resize) LayOutResults();
  if (watched == notesPopup_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    notesPopup_->close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

int TInterestPage::TextWidth(const QString& text, const QFont& font) {
  QHash<QChar, qreal>& advances = advances_[font.pixelSize()];
  qreal width = 0;
  for (const QChar c : text) {
    auto known = advances.constFind(c);
    if (known == advances.cend()) known = advances.insert(c, QFontMetricsF(font).horizontalAdvance(c));
    width += *known;
  }
  return static_cast<int>(std::ceil(width));
}

void TInterestPage::LayOutResults() {
  const QRect inside = Panel->contentsRect();
  const int width = inside.right() + 1 - kRightMargin - kLeft;
  const int bottom = inside.bottom() + 1 - kBottomMargin;
  const int room = bottom - kResultsTop;
  // The table's columns at this width first: they set its font and its rows' heights.
  SegmentTable->resize(width, SegmentTable->height());
  FitTableColumns();
  const int shown = std::min(kRowsAtLeast, SegmentTable->rowCount());
  int rows = (kRowsAtLeast - shown) * RowHeight(SegmentTable->font());
  for (int row = 0; row < shown; ++row) rows += SegmentTable->rowHeight(row);
  const int header = std::max(SegmentTable->horizontalHeader()->sizeHint().height(),
                              QFontMetrics(SegmentTable->horizontalHeader()->font()).height() + 4);
  const int tableAtLeast = 2 * SegmentTable->frameWidth() + header + rows;
  const int notesRoom = std::max(RowHeight(Notes->font()), room - tableAtLeast - kGap);

  // The notes' height with every line shown at a width.
  const auto notesHeight = [this](int notesWidth) {
    const std::unique_ptr<QTextDocument> copy(Notes->document()->clone());
    copy->setTextWidth(notesWidth);
    return static_cast<int>(std::ceil(copy->size().height()));
  };
  const int buttonWidth = NotesButton->sizeHint().width();
  const bool overflowing = notesHeight(width) > notesRoom;
  NotesButton->setVisible(overflowing);
  const int notesWidth = overflowing ? width - buttonWidth - kGap : width;
  const int notes = std::min(notesHeight(notesWidth), notesRoom);
  const int table = room - notes - kGap;
  Place(SegmentTable, kLeft, kResultsTop, width, table);
  Place(Notes, kLeft, kResultsTop + table + kGap, notesWidth, notes);
  if (overflowing) Place(NotesButton, kLeft + notesWidth + kGap, Notes->y(), buttonWidth, 22);
  FitTableColumns();
}

void TInterestPage::ShowAllNotes() {
  // Above the page, as large as the notes need, within the screen; a click
  // elsewhere or Esc closes it.
  delete notesPopup_;
  auto* popup = new QTextEdit(this);
  notesPopup_ = popup;
  popup->setObjectName(QStringLiteral("NotesPopup"));
  popup->setWindowFlags(Qt::Popup);
  popup->setAttribute(Qt::WA_DeleteOnClose);
  popup->setReadOnly(true);
  popup->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  popup->setFont(Notes->font());
  popup->setDocument(Notes->document()->clone(popup));
  const int width = Notes->width() + NotesButton->width() + kGap;
  const QRect screen = this->screen()->availableGeometry();
  const QPoint bottomLeft = Notes->mapToGlobal(QPoint(0, Notes->height()));
  popup->setGeometry(bottomLeft.x(), bottomLeft.y() - Notes->height(), width, Notes->height());
  popup->installEventFilter(this);
  popup->show();
  // As high as its lines wrap at its width, from the notes' foot upwards.
  const int frame = 2 * popup->frameWidth();
  popup->document()->setTextWidth(popup->viewport()->width());
  const int height =
      std::min(screen.height(), static_cast<int>(std::ceil(popup->document()->size().height())) + frame);
  popup->setGeometry(bottomLeft.x(), std::max(screen.top(), bottomLeft.y() - height), width, height);
  popup->setFocus();
}

void TInterestPage::FitTableColumns() {
  const int columns = SegmentTable->columnCount();
  if (columns == 0) return;
  const auto rate = static_cast<int>(InterestTable::kRateColumn);
  const int frame = 2 * SegmentTable->frameWidth();
  const int scrollBar = SegmentTable->verticalScrollBar()->sizeHint().width();

  // The widest text of each column, the rate's source aside: a rate shows
  // at least its figure, and the rest of its text, cut when there is no
  // room, is in the cell's tooltip. A payment's text wraps across the row.
  // Measured once a result and font size: the layout fits the columns twice.
  const auto naturalWidths = [&](const QFont& font) {
    const auto known = naturalWidths_.constFind(font.pixelSize());
    if (known != naturalWidths_.cend()) return *known;
    std::vector<int> widths(static_cast<std::size_t>(columns), 0);
    for (int column = 0; column < columns; ++column) {
      widths[column] = TextWidth(ToQString(table_.header[column]), font);
    }
    for (std::size_t row = 0; row < table_.rows.size(); ++row) {
      if (table_.paymentRows[row]) continue;
      for (int column = 0; column < columns; ++column) {
        const QString text = ToQString(table_.rows[row][column]);
        const QString shown = column == rate ? text.section(QStringLiteral("（"), 0, 0) : text;
        widths[column] = std::max(widths[column], TextWidth(shown, font));
      }
    }
    for (int& width : widths) width += kCellPadding;
    naturalWidths_.insert(font.pixelSize(), widths);
    return widths;
  };

  // The rows' heights at these widths: a payment's as many lines as it takes.
  const auto rowHeights = [&](const QFont& font, int spanWidth) {
    std::vector<int> heights;
    const QFontMetrics metrics(font);
    for (std::size_t row = 0; row < table_.rows.size(); ++row) {
      int height = RowHeight(font);
      if (table_.paymentRows[row]) {
        const QString text = ToQString(table_.rows[row][rate]);
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(1, spanWidth - kCellPadding), 100000),
                                                   Qt::TextWordWrap, text);
        height = std::max(height, wrapped.height() + 2);
      }
      heights.push_back(height);
    }
    return heights;
  };

  QFont font = SegmentTable->font();
  std::vector<int> widths;
  std::vector<int> heights;
  for (const int pixels : kTablePixels) {
    font.setPixelSize(pixels);
    widths = naturalWidths(font);
    int others = 0;
    for (int column = 0; column < columns; ++column) others += column == rate ? 0 : widths[column];
    // The room across, less the scroll bar when the rows overflow.
    const int header = SegmentTable->horizontalHeader()->height();
    int across = SegmentTable->width() - frame;
    heights = rowHeights(font, across - widths[0]);
    int rowsHeight = 0;
    for (const int height : heights) rowsHeight += height;
    if (rowsHeight > SegmentTable->height() - frame - header) {
      across -= scrollBar;
      heights = rowHeights(font, across - widths[0]);
    }
    if (others + widths[rate] <= across || pixels == kTablePixels.back()) {
      // The rate takes what the others leave: its whole text when the window is wide enough.
      widths[rate] = std::max(widths[rate], across - others);
      break;
    }
  }
  if (SegmentTable->font().pixelSize() != font.pixelSize()) {
    SegmentTable->setFont(font);
    SegmentTable->horizontalHeader()->setFont(font);
  }
  for (int column = 0; column < columns; ++column) SegmentTable->setColumnWidth(column, widths[column]);
  for (std::size_t row = 0; row < heights.size(); ++row) {
    SegmentTable->setRowHeight(static_cast<int>(row), heights[row]);
  }
}

void TInterestPage::SetTabOrder() {
  // Reading order: row by row, left to right. Each kind shows some of the
  // third row's controls; the hidden ones are passed over.
  const std::vector<QWidget*> order = {KindList,
                                       PrincipalBox,
                                       TextStyleList,
                                       FromDate,
                                       ToDate,
                                       DayCountList,
                                       BasisList,
                                       LprTermList,
                                       TierList,
                                       RateBox,
                                       OrdinaryCheck,
                                       OrdinaryKindList,
                                       MultiplierBox,
                                       RaiseButton,
                                       ContractCheck,
                                       PointsBox,
                                       ContractDate,
                                       OrdinaryBox,
                                       FixOnCheck,
                                       FixOnDate,
                                       FilingDate,
                                       PaymentsBox,
                                       OrderList,
                                       SpansBox,
                                       CostsBox,
                                       TotalButton,
                                       sheet_->PrintButton(),
                                       sheet_->PdfButton(),
                                       CopyTableButton,
                                       SegmentTable,
                                       Notes,
                                       NotesButton};
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace zorvalin
