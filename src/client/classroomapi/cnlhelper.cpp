/*
 * Spells Chinese characters in Latin syllables by looking up each code point in a table held by
 * one shared object. The table starts from the built-in list, takes further entries through
 * addEntry() and goes back to the built-in list when the reset hook runs. A conversion reads
 * whatever the table holds at that moment, so a change affects later calls and not text already
 * converted.
 */
#include "cnlhelper.h"

#include "simreset.h"

#include <QVector>

namespace {

// The syllables of common family and given names.
struct Entry
{
    // A whole code point rather than a UTF-16 unit, to match the codes that CNToEL() looks up.
    char32_t character;
    const char* latin;
};

// Each character has one fixed syllable, whatever its neighbours, but a syllable may serve several
// characters: 0x4E3D and 0x674E both give "Li", so a result can't be turned back. The rows are
// sorted by code point, though the lookup doesn't depend on it.
const Entry s_builtIn[] = {
    {0x4E00, "Yi"},    {0x4E01, "Ding"},  {0x4E07, "Wan"},   {0x4E1C, "Dong"},  {0x4E25, "Yan"},
    {0x4E2D, "Zhong"}, {0x4E3D, "Li"},    {0x4E50, "Le"},    {0x4E66, "Shu"},   {0x4E8E, "Yu"},
    {0x4E91, "Yun"},   {0x4EAE, "Liang"}, {0x4ED8, "Fu"},    {0x4EFB, "Ren"},   {0x4F1F, "Wei"},
    {0x4F26, "Lun"},   {0x4F55, "He"},    {0x4F59, "Yu"},    {0x4F73, "Jia"},   {0x4FAF, "Hou"},
    {0x4FCA, "Jun"},   {0x5065, "Jian"},  {0x5149, "Guang"}, {0x5170, "Lan"},   {0x519B, "Jun"},
    {0x51AC, "Dong"},  {0x51AF, "Feng"},  {0x51E1, "Fan"},   {0x51EF, "Kai"},   {0x5218, "Liu"},
    {0x521A, "Gang"},  {0x52A9, "Zhu"},   {0x52C7, "Yong"},  {0x534E, "Hua"},   {0x535A, "Bo"},
    {0x5362, "Lu"},    {0x53EF, "Ke"},    {0x53F2, "Shi"},   {0x53F6, "Ye"},    {0x540C, "Tong"},
    {0x5411, "Xiang"}, {0x5415, "Lv"},    {0x5434, "Wu"},    {0x5468, "Zhou"},  {0x5510, "Tang"},
    {0x5609, "Jia"},   {0x56FD, "Guo"},   {0x58A8, "Mo"},    {0x590F, "Xia"},   {0x5927, "Da"},
    {0x5929, "Tian"},  {0x5955, "Yi"},    {0x598D, "Yan"},   {0x59DA, "Yao"},   {0x59DC, "Jiang"},
    {0x5A1C, "Na"},    {0x5A1F, "Juan"},  {0x5A49, "Wan"},   {0x5A77, "Ting"},  {0x5B50, "Zi"},
    {0x5B54, "Kong"},  {0x5B59, "Sun"},   {0x5B5F, "Meng"},  {0x5B66, "Xue"},   {0x5B81, "Ning"},
    {0x5B87, "Yu"},    {0x5B89, "An"},    {0x5B8B, "Song"},  {0x5B8F, "Hong"},  {0x5B9D, "Bao"},
    {0x5BB6, "Jia"},   {0x5C0F, "Xiao"},  {0x5C39, "Yin"},   {0x5CF0, "Feng"},  {0x5D14, "Cui"},
    {0x5E08, "Shi"},   {0x5E73, "Ping"},  {0x5EB7, "Kang"},  {0x5ED6, "Liao"},  {0x5EFA, "Jian"},
    {0x5F20, "Zhang"}, {0x5F3A, "Qiang"}, {0x5F64, "Tong"},  {0x5F6D, "Peng"},  {0x5F90, "Xu"},
    {0x5FB7, "De"},    {0x5FC3, "Xin"},   {0x5FD7, "Zhi"},   {0x601D, "Si"},    {0x6021, "Yi"},
    {0x6052, "Heng"},  {0x60A6, "Yue"},   {0x6167, "Hui"},   {0x6210, "Cheng"}, {0x6234, "Dai"},
    {0x632F, "Zhen"},  {0x654F, "Min"},   {0x6559, "Jiao"},  {0x6587, "Wen"},   {0x658C, "Bin"},
    {0x65B0, "Xin"},   {0x65B9, "Fang"},  {0x660A, "Hao"},   {0x660E, "Ming"},  {0x661F, "Xing"},
    {0x6625, "Chun"},  {0x6653, "Xiao"},  {0x6668, "Chen"},  {0x666F, "Jing"},  {0x6674, "Qing"},
    {0x66F9, "Cao"},   {0x66FE, "Zeng"},  {0x6708, "Yue"},   {0x6731, "Zhu"},   {0x674E, "Li"},
    {0x675C, "Du"},    {0x6768, "Yang"},  {0x6770, "Jie"},   {0x6797, "Lin"},   {0x6842, "Gui"},
    {0x6881, "Liang"}, {0x6885, "Mei"},   {0x6893, "Zi"},    {0x68A6, "Meng"},  {0x6960, "Nan"},
    {0x6B23, "Xin"},   {0x6B27, "Ou"},    {0x6B66, "Wu"},    {0x6BB5, "Duan"},  {0x6BC5, "Yi"},
    {0x6BDB, "Mao"},   {0x6C38, "Yong"},  {0x6C50, "Xi"},    {0x6C5F, "Jiang"}, {0x6C64, "Tang"},
    {0x6C6A, "Wang"},  {0x6C88, "Shen"},  {0x6C90, "Mu"},    {0x6CE2, "Bo"},    {0x6CFD, "Ze"},
    {0x6D0B, "Yang"},  {0x6D69, "Hao"},   {0x6D77, "Hai"},   {0x6D9B, "Tao"},   {0x6DB5, "Han"},
    {0x6E05, "Qing"},  {0x6E90, "Yuan"},  {0x6F58, "Pan"},   {0x7136, "Ran"},   {0x718A, "Xiong"},
    {0x7199, "Xi"},    {0x7389, "Yu"},    {0x738B, "Wang"},  {0x73B2, "Ling"},  {0x73CD, "Zhen"},
    {0x7426, "Qi"},    {0x742A, "Qi"},    {0x7433, "Lin"},   {0x745E, "Rui"},   {0x7476, "Yao"},
    {0x751F, "Sheng"}, {0x7530, "Tian"},  {0x767D, "Bai"},   {0x777F, "Rui"},   {0x77F3, "Shi"},
    {0x78CA, "Lei"},   {0x79C0, "Xiu"},   {0x79CB, "Qiu"},   {0x79E6, "Qin"},   {0x7A0B, "Cheng"},
    {0x7ACB, "Li"},    {0x7EA2, "Hong"},  {0x7F57, "Luo"},   {0x7F8E, "Mei"},   {0x8001, "Lao"},
    {0x8096, "Xiao"},  {0x80E1, "Hu"},    {0x822A, "Hang"},  {0x8273, "Yan"},   {0x82B3, "Fang"},
    {0x82B8, "Yun"},   {0x82CF, "Su"},    {0x82E5, "Ruo"},   {0x82F1, "Ying"},  {0x8303, "Fan"},
    {0x83AB, "Mo"},    {0x83F2, "Fei"},   {0x8431, "Xuan"},  {0x8463, "Dong"},  {0x848B, "Jiang"},
    {0x8521, "Cai"},   {0x857E, "Lei"},   {0x859B, "Xue"},   {0x864E, "Hu"},    {0x8881, "Yuan"},
    {0x8983, "Qin"},   {0x8BB8, "Xu"},    {0x8BD7, "Shi"},   {0x8BED, "Yu"},    {0x8BFA, "Nuo"},
    {0x8C22, "Xie"},   {0x8C2D, "Tan"},   {0x8C6A, "Hao"},   {0x8D3A, "He"},    {0x8D3E, "Jia"},
    {0x8D75, "Zhao"},  {0x8D85, "Chao"},  {0x8F69, "Xuan"},  {0x8F89, "Hui"},   {0x8FB0, "Chen"},
    {0x8FDC, "Yuan"},  {0x9038, "Yi"},    {0x9093, "Deng"},  {0x90B1, "Qiu"},   {0x90B5, "Shao"},
    {0x90B9, "Zou"},   {0x90D1, "Zheng"}, {0x90DD, "Hao"},   {0x90ED, "Guo"},   {0x91D1, "Jin"},
    {0x946B, "Xin"},   {0x949F, "Zhong"}, {0x94B1, "Qian"},  {0x94ED, "Ming"},  {0x95EB, "Yan"},
    {0x9633, "Yang"},  {0x9646, "Lu"},    {0x9648, "Chen"},  {0x9676, "Tao"},   {0x96C5, "Ya"},
    {0x96E8, "Yu"},    {0x96EA, "Xue"},   {0x96F7, "Lei"},   {0x971E, "Xia"},   {0x9759, "Jing"},
    {0x97E6, "Wei"},   {0x97E9, "Han"},   {0x987E, "Gu"},    {0x9896, "Ying"},  {0x98DE, "Fei"},
    {0x9A6C, "Ma"},    {0x9AD8, "Gao"},   {0x9B4F, "Wei"},   {0x9E4F, "Peng"},  {0x9EC4, "Huang"},
    {0x9ECE, "Li"},    {0x9F99, "Long"},  {0x9F9A, "Gong"},
};

// Goes through Instance(), so a reset creates the helper if nothing has used it yet and then
// simply loads the same rows again.
const SimResetHook s_resetEntries([] { CNLHelper::Instance()->resetEntries(); });

} // namespace

CNLHelper* CNLHelper::Instance()
{
    // Built on the first call; every caller then shares this object, so an entry added by one is
    // seen by all.
    static CNLHelper helper;
    return &helper;
}

CNLHelper::CNLHelper()
{
    // Fills the table before Instance() first returns, so that no conversion meets an empty one.
    resetEntries();
}

// Swaps known characters for their syllables and copies everything else through. No separator is
// added: 0x738B followed by 0x4F1F becomes "WangWei". Empty text gives an empty string.
QString CNLHelper::CNToEL(const QString& text) const
{
    QString latin;
    // Only a starting size: two characters reserve 6, and the string grows by itself if both are
    // "Zhang", which needs 10.
    latin.reserve(text.size() * 3);
    // UTF-16 stores a character above 0xFFFF as two units. Converting first keeps the two together
    // as one code, both for the lookup and for copying it back.
    const QVector<uint> codes = text.toUcs4();
    for (uint code : codes) {
        const auto it = m_table.constFind(char32_t(code));
        if (it != m_table.cend())
            latin += *it;
        else
            latin += QString::fromUcs4(&code, 1);
    }
    return latin;
}

// Sets the syllable that later CNToEL() calls use for this character, until resetEntries() drops
// it. The text is stored as given, so an empty one makes the character vanish from results.
void CNLHelper::addEntry(char32_t character, const QString& latin)
{
    // ASCII always stands for itself.
    if (character < 0x80)
        return;
    m_table.insert(character, latin);
}

void CNLHelper::resetEntries()
{
    // Without this, added characters that the built-in list lacks would survive the reset.
    m_table.clear();
    for (const Entry& entry : s_builtIn)
        m_table.insert(entry.character, QString::fromLatin1(entry.latin));
}
