/*
 * Shows the notice's text in the modal message window at the notice's top and left.
 */
#include "questionnaires/notice.h"

#include <optional>

#include "shell/messagecalls.h"

namespace questionnaires {

void showNotice(WindowRegistry& registry, const Notice& notice)
{
    messages::showInMsg(registry, notice.text, {notice.top, notice.left, std::nullopt});
}

} // namespace questionnaires
