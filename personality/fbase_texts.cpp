#include "personality/fbase_texts.h"

namespace fbase_texts {

namespace {

// The contents are framed by rules of underscores almost as wide as the box.
const QString Rule(76, QLatin1Char('_'));

// Section headings stand 9 blanks in, the contents' sub-entries 15, so each
// sub-entry sits clearly under its entry.
QString heading(const QString& text)
{
    return QString(9, QLatin1Char(' ')) + text;
}

QString subEntry(const QString& text)
{
    return QString(15, QLatin1Char(' ')) + text;
}

// A paragraph is one line, wrapped by the text box, and opens with two
// ideographic spaces as Chinese prose does.
QString paragraph(const QString& text)
{
    return QStringLiteral(u"\u3000\u3000") + text;
}

} // namespace

const QStringList& articleLines()
{
    static const QStringList lines = {
        Rule,
        {},
        QStringLiteral("        本目包含以下内容:"),
        Rule,
        {},
        QStringLiteral(">>什么是性格"),
        {},
        QStringLiteral(">>性格的情感特征和意志特征"),
        {},
        QStringLiteral(">>性格结构:"),
        subEntry(QStringLiteral("荣格的“内倾型”和“外倾型”的性格理论")),
        subEntry(QStringLiteral("荣格的8种个性性格类型理论")),
        {},
        QStringLiteral(">>性格成熟:"),
        subEntry(QStringLiteral("影响性格成熟的因素")),
        subEntry(QStringLiteral("气质与性格")),
        subEntry(QStringLiteral("环境与性格")),
        subEntry(QStringLiteral("性格成熟的相对性")),
        Rule,
        Rule,
        QStringLiteral("正文:"),
        {},
        {},
        heading(QStringLiteral("什么是性格")),
        {},
        paragraph(QStringLiteral(
            "在中国，公元前5-4世纪的孔子提出了“性相近也，习相远也”的观点，"
            "认为人的天性本来相差不远，只是后天的习染不同，才使人与人之间的差别越来越大。"
            "这可以说是我国古代关于性格形成最早、也最有影响的论述之一。在西方，“性格”"
            "一词源于希腊语，原意是雕刻在器物上的痕迹，后来引申为一个人区别于他人的稳定特征。"
            "古希腊哲学家泰奥弗拉斯托斯在《性格》一书中生动地描绘了谄媚、吝啬、多嘴、"
            "迷信等三十种人物类型，开了西方性格描写的先河。近代以来，随着心理学的兴起，"
            "心理学家们从生理、社会、文化等角度研究性格，提出了许多理论，"
            "但对性格的理解始终围绕着一个核心：性格是人在长期的生活实践中逐渐形成的、"
            "比较稳定的心理特征。")),
        {},
        paragraph(QStringLiteral(
            "性格有广义和狭义两种理解。广义的性格大体相当于“个性”或“人格”，"
            "指一个人在先天素质的基础上，通过后天的生活实践所形成的全部稳定心理特征的总和，"
            "其中既包括性格本身，也包括气质、能力、兴趣和动机等方面。"
            "狭义的性格则是指一个人对现实的稳定态度，以及与这种态度相适应的、"
            "习惯化了的行为方式。例如，有人待人热情，处事认真，面对困难从不退缩；有人待人冷淡，"
            "做事马虎，遇到挫折便灰心丧气，这些稳定的差别所体现的正是狭义的性格。"
            "本目中所说的性格，除特别说明之处以外，一般都是就狭义的性格而言的。")),
        {},
        paragraph(QStringLiteral(
            "性格总是通过人的行为表现出来的。一个人对社会和集体、对他人、对工作和学习、"
            "对自己的态度，都会在他的言谈举止中反映出来：他做什么，怎样做，"
            "在顺境和逆境中如何应对，都带有其性格的印记。偶然的、"
            "一时的表现并不能说明一个人的性格，只有那些经常出现、"
            "在不同场合中都保持一致的态度和行为方式，才能看作他的性格特征。俗话说“江山易改，"
            "禀性难移”，说的正是性格的稳定性。不过，性格并非一成不变，"
            "它在生活环境和自我修养的作用下仍然可以逐步改变。")),
        {},
        {},
        heading(QStringLiteral("性格的情感特征和意志特征")),
        {},
        paragraph(QStringLiteral(
            "性格是个性最鲜明的表现，在个性心理特征中处于核心的地位。"
            "性格除了表现在人对现实的各种态度上以外，还突出地表现在人的情感活动和意志活动之中。")),
        {},
        paragraph(QStringLiteral(
            "性格的情感特征，又叫性格的情绪特征，是指一个人在情感活动的强度、稳定性、"
            "持久性和主导心境等方面表现出来的稳定特点。强度上，有人情绪一触即发，难以控制，"
            "有人较为平和，能够自我调节；稳定性上，有人情绪起伏很大，有人则始终如一；持久性上，"
            "有人的情绪来得快去得也快，有人却久久不能平复；主导心境上，有人经常精神饱满、"
            "乐观开朗，有人则常常抑郁低沉、多愁善感。"
            "情感特征使人的一言一行都带上鲜明的个人色彩，最易为人察觉。")),
        {},
        paragraph(QStringLiteral(
            "性格的意志特征，是指一个人在自觉地调节自己的行为时表现出来的特点，主要包括自觉性、"
            "果断性、自制力和坚韧性。意志坚强的人行动目标明确，当机立断，善于克制冲动，"
            "遇到困难能够坚持到底；意志薄弱的人则往往容易盲从，优柔寡断，放任自己，"
            "做事也常常半途而废。")),
        {},
        {},
        heading(QStringLiteral("性格结构: ")),
        {},
        paragraph(QStringLiteral(
            "瑞士心理学家荣格根据心理能量（力比多）的流动方向，把人的性格分为“内倾型”和“外倾型”"
            "两大类。外倾型的人，心理能量指向外部世界，重视外在的客观事物，活泼开朗，善于交际，"
            "感情外露，行动果断，独立性强，容易适应环境的变化，但有时显得轻率，不够深思熟虑。"
            "内倾型的人，心理能量指向自己的内心世界，重视主观的思想和感受，沉静内向，不善交际，"
            "感情深沉，处事谨慎，富于想象，喜欢独自一人思考问题，但往往反应较慢，"
            "适应环境比较困难，遇事容易犹豫不决。荣格认为，每个人身上都同时存在着这两种倾向，"
            "只是其中一种占优势，从而决定了他属于哪一种类型；另一种倾向则退居无意识之中，"
            "在一定的情况下也会表现出来。现实生活中，典型的内倾型或外倾型的人并不多见，"
            "大多数人属于两者兼而有之的中间型。荣格的这一学说后来成为许多心理学家编制性格测验的"
            "理论基础，至今仍有广泛的影响。")),
        {},
        paragraph(QStringLiteral(
            "荣格进一步提出，人有四种基本的心理功能：思维、情感、感觉和直觉。"
            "思维和情感是对事物作出判断的功能，属于理性功能；感觉和直觉只是接受信息而不作判断，"
            "属于非理性功能。把两种心态与四种功能结合起来，就可以得到八种性格类型，"
            "也就是外倾思维型、内倾思维型、外倾情感型、内倾情感型、外倾感觉型等。"
            "各类型的特点如下表：")),
        {},
        // Jung's eight types, aligned with blanks: at the fixed pitch a Chinese
        // character is as wide as two of them.
        QStringLiteral("功能 心态 代 表    个性特点"),
        QStringLiteral("思维 外倾 科学家   客观冷静，重事实和逻辑，凡事按原则和规范办事，讲求条理"),
        QStringLiteral("     内倾 哲学家   好沉思，重理论和观念的探求，不善交际，固执而冷漠"),
        QStringLiteral("情感 外倾 女性     情感外露，热情好交际，重人情，善于适应周围的环境和习俗"),
        QStringLiteral("     内倾 女性     沉静寡言，情感深藏不露，内心丰富而敏感，如静水流深"),
        QStringLiteral("感觉 外倾 男性     重现实和感官享受，讲求实际，追求新奇刺激，生活富于情趣"),
        QStringLiteral("     内倾 艺术家   感受细腻，沉浸于事物留下的主观印象，不善表达，比较被动"),
        QStringLiteral("直觉 外倾 /        善于捕捉新的可能，喜欢开创和冒险，不耐常规，易见异思迁"),
        QStringLiteral(
            "     内倾 艺术家   富于幻想，重内心意象和预感，常有独到的洞见，但易脱离现实"),
        {},
        {},
        heading(QStringLiteral("性格成熟:")),
        {},
        paragraph(
            QStringLiteral("性格的形成和成熟受到多方面因素的影响，其中最主要的有以下几个方面：")),
        {},
        paragraph(QStringLiteral(
            "一是遗传。遗传是指亲代的生物特征传给子代的现象，它为性格的形成提供了生理前提，"
            "神经系统的类型、内分泌腺的活动、体形和容貌等，都会从不同方面影响一个人的性格。"
            "对双生子的研究表明，同卵双生子即使从小分开抚养，在情绪反应、"
            "活动水平等方面仍然表现出很高的相似性，异卵双生子则差别较大。"
            "但遗传只提供了性格发展的可能性，并不能决定性格的具体内容，"
            "它的作用往往要通过后天的生活经验和教育才能表现出来。")),
        {},
        paragraph(QStringLiteral(
            "二是智力与遗传，以及与之相关的气质。智力在相当程度上受遗传的影响，"
            "而智力水平又影响着一个人认识世界和认识自己的方式，从而影响着性格的形成："
            "理解力强的人更容易认清是非，形成明确的态度和信念。气质是个人心理活动的动力特征，"
            "主要由先天的神经活动类型决定，它是性格形成的天然基础。气质影响性格的表现方式，"
            "使同一种性格特征带上不同的色彩，比如同样是勤劳，多血质的人干起活来热情洋溢、"
            "灵活多变，黏液质的人则踏实稳重；气质还影响性格形成的难易，"
            "胆汁质的人较难养成自制力，黏液质的人则比较容易做到。反过来，在长期的生活实践中，"
            "性格也能在一定程度上掩盖或改造气质，使它服从于实践的要求。")),
        {},
        paragraph(
            QStringLiteral("三是环境。家庭的教养方式、学校教育、社会文化和个人的生活经历，"
                           "对性格的形成起着决定性的作用，其中儿童早期所受的家庭影响尤为深远，"
                           "往往终生难以磨灭。")),
        {},
        paragraph(QStringLiteral(
            "性格的成熟是相对的。一般来说，人到成年以后，性格就基本定型，"
            "但这并不意味着性格从此固定不变。重大的生活变故、环境的改变和自觉的自我修养，"
            "都有可能使性格发生明显的变化，因此性格的完善是一个贯穿终生的过程。")),
    };
    return lines;
}

QString article()
{
    return articleLines().join(QStringLiteral("\r\n"));
}

} // namespace fbase_texts
