/*
 * Makes a face image and its caption label act as one pressable button by wiring their mouse
 * signals to a face swap. bind gives only the look, and bindStep adds the click that takes a step.
 */
#include "questionnaires/presslook.h"

#include "platform/image.h"
#include "platform/label.h"

namespace questionnaires {

PressLook::PressLook(const Image* normalHolder, const Image* pressedHolder)
    : normal_(normalHolder), pressed_(pressedHolder)
{
}

void PressLook::bind(QObject* context, Image* face, Label* caption, bool markCaption) const
{
    // Both parts get the same handlers, so pressing either one swaps the face. The lambdas capture
    // this, so the PressLook must outlive the connections made on context.
    for (Control* part : {static_cast<Control*>(face), static_cast<Control*>(caption)}) {
        QObject::connect(part, &Control::MouseDown, context,
                         [this, face, caption, markCaption](int, int, float, float) {
                             show(face, caption, markCaption, true);
                         });
        QObject::connect(part, &Control::MouseUp, context,
                         [this, face, caption, markCaption](int, int, float, float) {
                             show(face, caption, markCaption, false);
                         });
    }
}

void PressLook::bindStep(QObject* context, Image* face, Label* caption,
                         const std::function<void()>& step) const
{
    bind(context, face, caption, true);
    QObject::connect(face, &Control::Click, context, step);
    QObject::connect(caption, &Control::Click, context, step);
}

void PressLook::show(Image* face, Label* caption, bool markCaption, bool pressed) const
{
    // The holder's picture is read at each press and release, so a holder changed later shows at
    // the next one.
    face->setPicture((pressed ? pressed_ : normal_)->Picture());
    if (markCaption)
        caption->setForeColor(pressed ? PressedCaption : ReleasedCaption);
}

} // namespace questionnaires
