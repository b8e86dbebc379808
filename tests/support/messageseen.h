#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

// What a message window showed while it was up. The text and its place are
// those of the control that holds the text: msg's Label1, msgmid's and
// msgmid2's msga, msgbig's La2; what a window does not have stays empty.
struct MessageSeen {
    QString window; // msg, msgmid, msgmid2, msgbig or msgpic
    QString text;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int pixelSize = 0; // the text's font
    float okTop = 0;
    float imageTop = 0; // msgpic's Image1
    // msgbig's content and bar, as laid out for its text.
    float panelHeight = 0;
    bool barVisible = false;
    float barLeft = 0;
    float barHeight = 0;
    QString thumb;
    // The lines of the text that its box cuts (textfit.h), and the breaks
    // between its lines that Chinese typesetting forbids (linebreaks.h).
    QStringList linesCut;
    QStringList forbiddenBreaks;
};

// A message window as it stands; of another window only its name.
MessageSeen readMessage(const QWidget* window);

// Arranges for the next modal window: `whileUp` acts on it first, then it is
// read into `seen` and closed by its OK (any other window is hidden). As with
// whenModalShown, none within the time fails the test.
void whenMessageShown(std::optional<MessageSeen>& seen, std::function<void(QWidget*)> whileUp = {},
                      int timeoutMs = 5000);

// Runs a step that shows one modal message window and gives what it showed;
// a step that shows none fails the test.
MessageSeen expectModal(const std::function<void()>& step,
                        std::function<void(QWidget*)> whileUp = {});
