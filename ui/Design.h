#pragma once
// The design's vocabulary: fonts by face and character height in pixels,
// the named colours, and absolute placement at 96 dpi.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QWidget;

namespace zorvalin {

enum class Face { Song, Hei };  // 宋体, 黑体
enum class Weight { Regular, Bold };

QFont DesignFont(Face face, int pixelHeight, Weight weight = Weight::Regular);

// Maps 宋体 and 黑体 to the CJK faces installed here. Called once at start-up.
void InstallFontSubstitutions();

inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kMaroon{0x80, 0x00, 0x00};
inline const QColor kGreen{0x00, 0x80, 0x00};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kBlack{0x00, 0x00, 0x00};
inline const QColor kCream{0xFF, 0xFB, 0xF0};

// The platform's tooltip background (the lists and the "50%" watermark).
QColor TooltipBackground();

// The platform's button face: the pages, and the controls that blend into them.
QColor ButtonFace();

// The text colour of the enabled control; disabled, it shows the platform's.
void SetTextColour(QWidget* widget, const QColor& colour);
void SetBackground(QWidget* widget, const QColor& colour);

// Places the widget at (left, top) with the size, relative to its parent.
void Place(QWidget* widget, int left, int top, int width, int height);

}  // namespace zorvalin

class QLabel;
class QTextEdit;
class QFrame;
class QPushButton;
class QToolButton;

namespace zorvalin {

class TSpeedButton;
class TFittingButton;
class TComboBox;
class TImage;
class TEdit;

// Narrows the label's face until its caption (its widest line) fits the label's width, keeping
// its height: the CJK faces that stand in for 宋体 draw digits and Latin
// letters wider than 宋体's half-width glyphs, which take half the height.
// The face is never narrowed below narrowestStretch (percent).
void FitCaptionWidth(QLabel* label, int narrowestStretch = 1);

// The same for a button's caption, in the room the button draws it in.
void FitButtonCaption(QToolButton* button, int narrowestStretch);

// Every line of the edit's text takes the same height, whatever the font's
// own line spacing.
void SetLinePitch(QTextEdit* edit, qreal pixels);

// A page's background panel: fills the page, lowered bevel, single-line border.
QFrame* NewPagePanel(QWidget* page, const char* name);

// A label at (left, top); a width of 0 sizes it to its caption.
QLabel* NewLabel(QWidget* parent, const char* name, const char* caption, const QFont& font,
                 const QColor& colour, int left, int top, int width = 0, int height = 0);

// A frame drawn as a lowered rectangle (a bevel).
QFrame* NewBevel(QWidget* parent, const char* name, int left, int top, int width, int height);

// A speed button with its caption, font and caption colour.
TSpeedButton* NewSpeedButton(QWidget* parent, const char* name, const char* caption, const QFont& font,
                             const QColor& colour, bool flat, int left, int top, int width, int height);

// What a result button says under the pointer before its working: a click copies it.
QString ResultButtonHint();

// A flat result button: hand cursor, the copy hint, no caption yet; a
// caption too long for it is drawn smaller, never cut.
TFittingButton* NewResultButton(QWidget* parent, const char* name, const QFont& font, int left, int top,
                                int width, int height);

// A picture from the program's resources, drawn unscaled from its top-left corner.
TImage* NewPicture(QWidget* parent, const char* name, const char* resource);

// An amount box of the fee pages: eleven bytes at most, 宋体 17 bold, the text
// not selected when the box gets the focus.
TEdit* NewAmountBox(QWidget* parent, const char* name, int left, int top, int width);

// A hidden push button that exists to carry a computation handler.
QPushButton* NewTriggerButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                              int width, int height);

// The calculator icon of the fee pages: hand cursor, hint "打开计算器".
TImage* NewCalculatorIcon(QWidget* parent, const char* name, int left, int top);

// A drop-down list of fixed items, item 0 selected, on the tooltip colour.
TComboBox* NewOptionList(QWidget* parent, const char* name, std::initializer_list<const char*> items,
                         int left, int top, int width, int height);
TComboBox* NewOptionList(QWidget* parent, const char* name, const QStringList& items, int left, int top,
                         int width, int height);

}  // namespace zorvalin
