#include "ui/PdfTextMaps.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace zorvalin {
namespace {

// Bytes [begin, end) of a text replaced by others.
struct Edit {
  qsizetype begin;
  qsizetype end;
  QByteArray text;
};

QByteArray Applied(const QByteArray& bytes, std::vector<Edit> edits) {
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  QByteArray result;
  qsizetype at = 0;
  for (const Edit& edit : edits) {
    result += bytes.mid(at, edit.begin - at);
    result += edit.text;
    at = edit.end;
  }
  return result + bytes.mid(at);
}

// Where a byte outside every edit stands once they are made.
qsizetype Moved(qsizetype at, const std::vector<Edit>& edits) {
  qsizetype moved = at;
  for (const Edit& edit : edits) {
    if (edit.end <= at) moved += edit.text.size() - (edit.end - edit.begin);
  }
  return moved;
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

// ---- The ToUnicode CMap: "<0003> <0003> <2F08>" and "<0010> <0012> [<4EBA> <6C11> <5E01>]" in
// its bfrange blocks, "<0003> <2F08>" in its bfchar blocks.

struct Token {
  qsizetype begin;
  qsizetype end;
  QByteArray text;  // "<2F08>", "[" or "]"
};

std::vector<Token> Tokens(const QByteArray& cmap, qsizetype begin, qsizetype end) {
  std::vector<Token> tokens;
  for (qsizetype at = begin; at < end; ++at) {
    if (cmap[at] == '[' || cmap[at] == ']') {
      tokens.push_back({at, at + 1, cmap.mid(at, 1)});
    } else if (cmap[at] == '<') {
      const qsizetype close = cmap.indexOf('>', at);
      if (close < 0 || close >= end) break;
      tokens.push_back({at, close + 1, cmap.mid(at, close + 1 - at)});
      at = close;
    }
  }
  return tokens;
}

// The one UTF-16 code a "<4EBA>" names; none for a bracket or a longer string.
std::optional<char16_t> Code(const Token& token) {
  if (token.text.size() != 6 || token.text[0] != '<') return std::nullopt;
  bool ok = false;
  const uint code = token.text.mid(1, 4).toUInt(&ok, 16);
  if (!ok) return std::nullopt;
  return static_cast<char16_t>(code);
}

QByteArray Hex(char16_t code) {
  return '<' + QByteArray::number(code, 16).toUpper().rightJustified(4, '0') + '>';
}

char16_t FixedCode(char16_t code, const CodePointFixes& fixes) { return fixes.value(code, code); }

class CMapFixer {
 public:
  CMapFixer(const QByteArray& cmap, const CodePointFixes& fixes) : cmap_(cmap), fixes_(fixes) {}

  QByteArray Result() {
    Blocks("beginbfchar", "endbfchar", &CMapFixer::Chars);
    Blocks("beginbfrange", "endbfrange", &CMapFixer::Ranges);
    return Applied(cmap_, edits_);
  }

 private:
  void Blocks(const char* open, const char* close, void (CMapFixer::*fix)(const std::vector<Token>& tokens)) {
    for (qsizetype at = cmap_.indexOf(open); at >= 0; at = cmap_.indexOf(open, at)) {
      at += qstrlen(open);
      const qsizetype end = cmap_.indexOf(close, at);
      if (end < 0) return;
      (this->*fix)(Tokens(cmap_, at, end));
      at = end;
    }
  }

  // Pairs of a glyph's code and what it stands for.
  void Chars(const std::vector<Token>& tokens) {
    for (std::size_t i = 1; i < tokens.size(); i += 2) FixOne(tokens[i]);
  }

  // Triples of the first and last glyph codes and either an array of what each
  // stands for, or what the first stands for, each next glyph the next code.
  void Ranges(const std::vector<Token>& tokens) {
    for (std::size_t i = 0; i + 2 < tokens.size();) {
      const std::optional<char16_t> first = Code(tokens[i]);
      const std::optional<char16_t> last = Code(tokens[i + 1]);
      const Token& target = tokens[i + 2];
      if (target.text == "[") {
        for (i += 3; i < tokens.size() && tokens[i].text != "]"; ++i) FixOne(tokens[i]);
        ++i;
        continue;
      }
      i += 3;
      const std::optional<char16_t> code = Code(target);
      if (!first || !last || !code || *last < *first) continue;
      if (*first == *last) {
        FixOne(target);
        continue;
      }
      // A run that names a look-alike becomes an array naming each glyph's character.
      const int count = *last - *first + 1;
      bool named = false;
      for (int k = 0; k < count; ++k) named = named || fixes_.contains(static_cast<char16_t>(*code + k));
      if (!named) continue;
      QByteArray array = "[";
      for (int k = 0; k < count; ++k) array += Hex(FixedCode(static_cast<char16_t>(*code + k), fixes_));
      edits_.push_back({target.begin, target.end, array + ']'});
    }
  }

  void FixOne(const Token& token) {
    const std::optional<char16_t> code = Code(token);
    if (code && fixes_.contains(*code)) edits_.push_back({token.begin, token.end, Hex(fixes_.value(*code))});
  }

  const QByteArray& cmap_;
  const CodePointFixes& fixes_;
  std::vector<Edit> edits_;
};

// ---- The file: its cross-reference table, and the objects it places.

struct XrefEntry {
  int object;
  qsizetype field;   // where its ten digits stand
  qsizetype offset;  // where its object starts
};

struct Xref {
  std::vector<XrefEntry> entries;  // the objects in use
  qsizetype table = 0;             // where "xref" stands
  qsizetype startBegin = 0;        // the digits after "startxref"
  qsizetype startEnd = 0;
};

qsizetype SkipSpace(const QByteArray& pdf, qsizetype at) {
  while (at < pdf.size() && IsSpace(pdf[at])) ++at;
  return at;
}

// A number at `at`, and where it ends.
std::optional<qint64> Number(const QByteArray& pdf, qsizetype& at) {
  const qsizetype begin = at;
  while (at < pdf.size() && pdf[at] >= '0' && pdf[at] <= '9') ++at;
  if (at == begin) return std::nullopt;
  return pdf.mid(begin, at - begin).toLongLong();
}

// The one classic table a file written at once has; none for a file updated
// in place or with a cross-reference stream.
std::optional<Xref> ReadXref(const QByteArray& pdf) {
  Xref xref;
  const qsizetype keyword = pdf.lastIndexOf("startxref");
  if (keyword < 0) return std::nullopt;
  qsizetype at = xref.startBegin = SkipSpace(pdf, keyword + 9);
  const std::optional<qint64> table = Number(pdf, at);
  xref.startEnd = at;
  if (!table || *table >= keyword || pdf.mid(*table, 4) != "xref") return std::nullopt;
  xref.table = *table;
  for (at = SkipSpace(pdf, *table + 4); !pdf.mid(at).startsWith("trailer"); at = SkipSpace(pdf, at)) {
    const std::optional<qint64> first = Number(pdf, at);
    at = SkipSpace(pdf, at);
    const std::optional<qint64> count = Number(pdf, at);
    if (!first || !count) return std::nullopt;
    at = SkipSpace(pdf, at);
    // Each entry is 20 bytes: ten digits of offset, five of generation, 'n' or 'f', two of line end.
    for (qint64 i = 0; i < *count; ++i, at += 20) {
      if (at + 20 > keyword) return std::nullopt;
      bool ok = false;
      const qint64 offset = pdf.mid(at, 10).toLongLong(&ok);
      if (!ok) return std::nullopt;
      if (pdf[at + 17] == 'n') xref.entries.push_back({static_cast<int>(*first + i), at, offset});
    }
  }
  if (pdf.mid(at, keyword - at).contains("/Prev")) return std::nullopt;
  return xref;
}

// The object's dictionary: from "N 0 obj" to its stream or its end.
QByteArray Head(const QByteArray& pdf, const XrefEntry& entry) {
  const qsizetype end = pdf.indexOf("endobj", entry.offset);
  const qsizetype stream = pdf.indexOf("stream", entry.offset);
  return pdf.mid(entry.offset, (stream >= 0 && stream < end ? stream : end) - entry.offset);
}

std::set<int> ToUnicodeObjects(const QByteArray& pdf, const Xref& xref) {
  static const QRegularExpression reference(QStringLiteral("/ToUnicode\\s+(\\d+)\\s+0\\s+R"));
  std::set<int> objects;
  for (const XrefEntry& entry : xref.entries) {
    const QString head = QString::fromLatin1(Head(pdf, entry));
    for (const QRegularExpressionMatch& match : reference.globalMatch(head)) {
      objects.insert(match.captured(1).toInt());
    }
  }
  return objects;
}

// The edits that fix one ToUnicode stream: its data and its /Length.
void FixStream(const QByteArray& pdf, const XrefEntry& entry, const CodePointFixes& fixes,
               std::vector<Edit>& edits) {
  static const QRegularExpression length(QStringLiteral("/Length\\s+(\\d+)(?=\\s*(/|>>))"));
  const QByteArray head = Head(pdf, entry);
  if (!head.startsWith(QByteArray::number(entry.object) + " 0 obj") || head.contains("/Filter")) return;
  const QRegularExpressionMatch match = length.match(QString::fromLatin1(head));
  qsizetype data = entry.offset + head.size();
  if (!match.hasMatch() || !pdf.mid(data).startsWith("stream")) return;
  data += 6;
  if (pdf.mid(data, 2) == "\r\n")
    data += 2;
  else if (pdf.mid(data, 1) == "\n")
    data += 1;
  else
    return;
  const qsizetype size = match.captured(1).toLongLong();
  if (!pdf.mid(data + size, 12).trimmed().startsWith("endstream")) return;
  const QByteArray cmap = pdf.mid(data, size);
  const QByteArray fixed = CMapFixer(cmap, fixes).Result();
  if (fixed == cmap) return;
  edits.push_back({entry.offset + match.capturedStart(1), entry.offset + match.capturedEnd(1),
                   QByteArray::number(fixed.size())});
  edits.push_back({data, data + size, fixed});
}

}  // namespace

QByteArray WithTextMapsFixed(const QByteArray& pdf, const CodePointFixes& fixes) {
  const std::optional<Xref> xref = ReadXref(pdf);
  if (!xref || fixes.isEmpty()) return pdf;
  std::vector<Edit> edits;
  const std::set<int> maps = ToUnicodeObjects(pdf, *xref);
  for (const XrefEntry& entry : xref->entries) {
    if (maps.count(entry.object) != 0) FixStream(pdf, entry, fixes, edits);
  }
  if (edits.empty()) return pdf;

  QByteArray fixed = Applied(pdf, edits);
  for (const XrefEntry& entry : xref->entries) {
    fixed.replace(Moved(entry.field, edits), 10,
                  QByteArray::number(Moved(entry.offset, edits)).rightJustified(10, '0'));
  }
  const qsizetype start = Moved(xref->startBegin, edits);
  return fixed.replace(start, xref->startEnd - xref->startBegin,
                       QByteArray::number(Moved(xref->table, edits)));
}

}  // namespace zorvalin
