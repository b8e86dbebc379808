/*
 * Holds each companion program's about-box lines as function-local statics, built on the first
 * call and returned by reference.
 */
#include "companions/bar/abouttexts.h"

namespace abouttexts {

const QStringList& QuindleF()
{
    // Each entry is one line of the box, and its leading blanks are kept, so they set the line's
    // indent in the label.
    static const QStringList lines = {
        QStringLiteral("            QUINDLE FLASH"),
        QStringLiteral("  DEMO"),
        QStringLiteral("  *显示播放文件名"),
        QStringLiteral("  *完全免费"),
        QStringLiteral("说明："),
        QStringLiteral(
            "无窗口最小化，此软件仅限于Kerrowin1.25外挂使用，如果您以其它任何方式获得本软件"
            "建议您下载安装Kerrowin1.25，以享受全部功能。"),
        QStringLiteral("软件设计：Tevaro"),
        QStringLiteral("有任何问题请致:"),
        QStringLiteral("2004.8.02"),
    };
    // The list lives for the rest of the run, so the returned reference stays valid.
    return lines;
}

const QStringList& Quindle()
{
    // Laid out like QuindleF's list: the title, the demo line, feature lines marked by an
    // asterisk, then the notes.
    static const QStringList lines = {
        QStringLiteral("            QUINDLE"),
        QStringLiteral("  DEMO"),
        QStringLiteral("  *支持MP3、MPG、AVI、WMV、WAV、ASF 格式"),
        QStringLiteral("  *单曲播放"),
        QStringLiteral("  *显示播放时间歌名"),
        QStringLiteral("  *可以设置是否将本窗口放在最前面（打开按钮的前一个按钮）"),
        QStringLiteral("  *完全免费"),
        QStringLiteral("说明："),
        QStringLiteral(
            "窗体无最小化，仅限于Kerrowin1.25娱乐使用，如果您以其它任何方式获得本软件"
            "建议您下载安装Kerrowin1.25，以享受全部功能。个人娱乐请下载1.00版本，免费。"),
        QStringLiteral("软件设计：Tevaro"),
        QStringLiteral("有任何问题请致:"),
    };
    return lines;
}

} // namespace abouttexts
