#pragma once

#include <cstdint>

#include <QPixmap>

#include "platform/control.h"

class QEventLoop;

// A designed window: top level, without title bar, of a fixed client size, with a
// background colour and picture. Shown modeless with Show() or modal with
// showModal(), which returns once the window is hidden or gone.
class Form : public Control {
    Q_OBJECT

public:
    // Most designed windows draw their own skin and have no frame; a few are
    // ordinary captioned windows the user may resize, or small fixed tool
    // windows with a title bar and a close box.
    enum class BorderStyle { None, Sizable, FixedToolWindow };

    Form(const QString& name, float clientWidth, float clientHeight,
         BorderStyle border = BorderStyle::None);
    ~Form() override;

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t colour);
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // Runs the window's load step, once, however often it is asked.
    void Load();
    void Show();
    void Hide() { hide(); }
    void showModal();
    void centerOnScreen();
    bool isShowingModal() const { return modalLoop_ != nullptr; }

protected:
    virtual void Form_Load() {}

    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void applyWindowSize(QSize pixels) override;

private:
    BorderStyle border_;
    QPixmap picture_;
    std::uint32_t backColor_;
    bool loaded_ = false;
    QEventLoop* modalLoop_ = nullptr;
};
