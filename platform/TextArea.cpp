#include "platform/TextArea.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace platform {

namespace {

bool trenntZeilen(QChar c) {
    if (c.unicode() < 0x80) return c == u' ' || (c >= u'\t' && c <= u'\r');
    // A no-break space glues its neighbours together for the layout, as any letter does.
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// Qt lays a paragraph out in one piece; from this length on that costs a noticeable part of a second.
constexpr qsizetype langerAbsatz = 100000;

bool trenntAbsaetze(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// Whether the font draws the character the same without shaping: letters of the scripts whose letters
// stand alone, and no mark, joiner, soft hyphen or control character, which only shaping places, hides
// or shows as a box.
bool ungeformtGleich(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 0x20 && u < 0x7F) || u == u'\t' || trenntAbsaetze(c)) return true;
    if (c.isSurrogate()) return false;
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
        return false;
    default:
        break;
    }
    switch (c.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
        return true;
    default:
        return false;
    }
}

bool ungeformtGleich(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return ungeformtGleich(c); });
}

bool hatLangenAbsatz(QStringView text) {
    // Looked for between line feeds first, in the quick steps of indexOf; only a stretch long enough is
    // looked at character by character, for the rarer paragraph breaks.
    for (qsizetype von = 0; von < text.size();) {
        qsizetype bis = text.indexOf(u'\n', von);
        if (bis < 0) bis = text.size();
        if (bis - von >= langerAbsatz) {
            qsizetype laenge = 0;
            for (const QChar c : text.sliced(von, bis - von)) {
                laenge = trenntAbsaetze(c) ? 0 : laenge + 1;
                if (laenge >= langerAbsatz) return true;
            }
        }
        von = bis + 1;
    }
    return false;
}

QFont mitFormung(QFont f, bool formen) {
    const int ohne = formen ? 0 : QFont::PreferNoShaping;
    f.setStyleStrategy(QFont::StyleStrategy((f.styleStrategy() & ~QFont::PreferNoShaping) | ohne));
    return f;
}

} // namespace

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keep the selection visible while another control has the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    // Runs inside every change, before Qt lays the changed paragraphs out.
    connect(document(), &QTextDocument::contentsChange, this, &TextArea::absaetzeGeaendert);
}

QTextOption::WrapMode TextArea::wrapModeFor(QStringView text) {
    // Qt's word-boundary-or-anywhere wrap looks for the end of the word before it breaks inside it,
    // afresh for every line: a run of n characters costs about n * n / line length. Runs up to a few
    // lines long cost nothing extra; the sum of the squares of the longer ones is what a layout spends
    // on top of the plain work, and past this bound (about a tenth of a second) the text wraps anywhere,
    // which costs what a text of words costs.
    constexpr qsizetype kurz = 128;
    constexpr double grenze = double(1 << 28);
    double summe = 0;
    qsizetype lauf = 0;
    const auto laufEnde = [&] {
        if (lauf > kurz) summe += double(lauf) * double(lauf);
        lauf = 0;
    };
    for (const QChar c : text) {
        if (trenntZeilen(c))
            laufEnde();
        else
            ++lauf;
    }
    laufEnde();
    return summe > grenze ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

bool TextArea::skipsShaping(QStringView text) {
    // Shaping costs about as much as the rest of the layout, and does nothing for such a text.
    return hatLangenAbsatz(text) && ungeformtGleich(text);
}

bool TextArea::formt() const {
    return !(font().styleStrategy() & QFont::PreferNoShaping);
}

void TextArea::setPlainText(const QString& text) {
    const QTextOption::WrapMode mode = wrapModeFor(text);
    const bool formen = !skipsShaping(text);
    if (mode != wordWrapMode() || formen != formt()) {
        // Emptied first, so the old text isn't laid out again in the new mode just to be thrown away.
        clear();
        setWordWrapMode(mode);
        setFont(mitFormung(font(), formen));
    }
    // The document's own setPlainText, not the editor's: that one selects the new text to give it a
    // format, which lays a long paragraph out once more. No step back into the old text.
    QTextDocument* d = document();
    d->setUndoRedoEnabled(false);
    // A change that keeps the number of paragraphs is laid out at once, twice over (before and after);
    // one that changes it only when it is shown. From one paragraph to one, a 5 MB paragraph would
    // cost a third of a second more.
    if (d->blockCount() == 1) d->setPlainText(QStringLiteral("\n"));
    d->setPlainText(text);
    d->setUndoRedoEnabled(true);
    d->setModified(false);
    setTextCursor(QTextCursor(d)); // at the start, scrolled there
}

QString TextArea::text() const {
    // toPlainText() would turn no-break spaces into blanks and line separators into LF.
    QString t = document()->toRawText();
    t.replace(QChar::ParagraphSeparator, u'\n');
    return t;
}

void TextArea::absaetzeGeaendert(int position, int, int added) {
    // Qt throws a paragraph's layout away after each paint and works it out afresh, over the whole
    // paragraph, for every paint and cursor blink; a long one keeps it.
    const QTextDocument* d = document();
    // A change of the whole text counts the paragraph end that follows it.
    const int ende = qMin(position + added, d->characterCount() - 1);
    const auto behalten = [](const QTextBlock& b) {
        if (b.length() >= langerAbsatz) b.layout()->setCacheEnabled(true);
    };
    const QTextBlock erster = d->findBlock(position);
    const QTextBlock letzter = d->findBlock(ende);
    behalten(erster);
    behalten(letzter);
    // The paragraphs in between are wholly new, so no longer than the change.
    if (added >= langerAbsatz)
        for (QTextBlock b = erster.next(); b.isValid() && b != letzter; b = b.next())
            behalten(b);
    if (ende > position && !formt()) {
        QTextCursor neu(document());
        neu.setPosition(position);
        neu.setPosition(ende, QTextCursor::KeepAnchor);
        // Changed after this change is done: the whole text is laid out again with the new font.
        if (!ungeformtGleich(neu.selectedText()))
            QMetaObject::invokeMethod(
                this, [this] { setFont(mitFormung(font(), true)); }, Qt::QueuedConnection);
    }
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    // Every paste comes here: keys, the editing menu, a middle click, a drop. Qt 6.4's own insert
    // crashes on data without a single format, which is what X's clipboard hands out while no program
    // owns it (right after login, or once the program that copied has quit). Its formats are the one
    // thing asked of it before that is ruled out.
    if (!source || source->formats().isEmpty()) return;
    if (source->hasText() && wrapModeFor(source->text()) == QTextOption::WrapAnywhere)
        setWordWrapMode(QTextOption::WrapAnywhere);
    QPlainTextEdit::insertFromMimeData(source);
}

void TextArea::setRangeColor(int start, int length, const QColor& colour) {
    const int end = qMin(start + length, static_cast<int>(toPlainText().size()));
    if (start < 0 || start >= end) return;
    QTextCursor c(document());
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(colour);
    c.mergeCharFormat(f);
}

int TextArea::selectionStart() const {
    return textCursor().selectionStart();
}

void TextArea::setSelectionStart(int pos) {
    QTextCursor c = textCursor();
    c.setPosition(qBound(0, pos, static_cast<int>(toPlainText().size())));
    setTextCursor(c);
}

int TextArea::selectionLength() const {
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextArea::setSelectionLength(int length) {
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(qBound(start, start + length, static_cast<int>(toPlainText().size())),
                  QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextArea::keyPressEvent(QKeyEvent* e) {
    // Qt puts a line separator inside the paragraph for Shift+Return; the user means a line break.
    if (e->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent umbruch(e->type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QPlainTextEdit::keyPressEvent(&umbruch);
        e->setAccepted(umbruch.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextArea::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    // A menu popping up over the editor is not a loss of focus for the user.
    if (e->reason() != Qt::PopupFocusReason) emit focusLost();
}

void TextArea::contextMenuEvent(QContextMenuEvent* e) {
    if (!run(this, e->pos())) QPlainTextEdit::contextMenuEvent(e);
}

void TextArea::enterEvent(QEnterEvent* e) {
    QPlainTextEdit::enterEvent(e);
    emit mouseEnter();
}

void TextArea::leaveEvent(QEvent* e) {
    QPlainTextEdit::leaveEvent(e);
    emit mouseExit();
}

} // namespace platform
