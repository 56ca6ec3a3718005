#include "analysis/name_knowledge.h"

#include <array>
#include <mutex>
#include <string_view>

#include "analysis/surname_reading.h"
#include "db/avoid_word_table.h"
#include "db/character_pair_table.h"
#include "db/character_table.h"
#include "db/name_character_table.h"
#include "text/gbk.h"

namespace langyue {
namespace {

// A field is read from the radical or from words of the meaning text (its sense and what it
// wishes the bearer). Broad on purpose: it only has to tell that two characters belong to one
// picture (water and light, jade and virtue) rather than to nothing in common.
struct FieldRule {
    MeaningField field;
    std::array<std::string_view, 6> radicals;
    std::array<std::string_view, 14> words;
};
const std::array<FieldRule, 12> kFieldRules = {{
    {kFieldWater, {"氵", "水", "冫", "雨", "川"},
     {"水", "江", "河", "海", "波", "泉", "溪", "清澈", "浩", "润"}},
    {kFieldJade, {"王", "玉", "钅", "金"}, {"玉", "美石", "珠", "宝", "珍", "金", "璀璨"}},
    {kFieldLight, {"日", "火", "灬", "光"},
     {"光", "明", "亮", "辉", "阳", "晨", "耀", "晴", "灿", "照"}},
    {kFieldVirtue, {"心", "忄"}, {"德", "仁", "诚实", "忠", "正直", "谦", "恭敬"}},
    {kFieldPlant, {"艹", "木", "竹", "禾", "⺮"},
     {"草", "花", "树", "林", "叶", "兰", "松", "茂", "生机", "繁盛", "长青"}},
    {kFieldMountain, {"山", "石", "土", "阝"}, {"山", "峰", "岩", "石", "岳", "稳重", "坚实", "高峻"}},
    {kFieldLetters, {"文"}, {"文章", "书", "诗", "学问", "智慧", "聪明", "墨"}},
    {kFieldAmbition, {"马", "鸟", "隹"}, {"志向", "远大", "强壮", "勇敢", "飞", "雄", "豪"}},
    {kFieldBeauty, {"女"}, {"美丽", "秀丽", "美好的样子", "柔美", "娇", "俊美", "优雅"}},
    {kFieldFortune, {"礻", "示"}, {"吉利", "福", "吉祥", "瑞", "平安", "安宁", "喜"}},
    {kFieldSky, {"云", "风", "天"}, {"天", "云", "风", "星", "月", "空", "宇", "霞", "辽阔"}},
    {kFieldSeason, {"春", "夏", "秋", "冬"}, {"春", "夏", "秋", "冬", "晓", "暮", "时节", "岁"}},
}};

// The part of a meaning text the fields are read from: the sense before "；" (the wish after
// it praises almost everything with the same few words, and the examples name other
// characters).
std::string field_text(const std::string& meaning) {
    return meaning.substr(0, meaning.find("；"));
}

Fitness fitness_of(const std::string& text) {
    if (text == "宜") return Fitness::kGood;
    if (text == "可") return Fitness::kFine;
    if (text == "慎") return Fitness::kCareful;
    if (text == "忌") return Fitness::kAvoid;
    return Fitness::kUnlisted;
}

GenderLean gender_of(const std::string& text) {
    if (text == "男") return GenderLean::kMale;
    if (text == "女") return GenderLean::kFemale;
    return GenderLean::kNeutral;
}

}  // namespace

std::vector<std::string> utf8_characters(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::uint32_t NameKnowledge::character_code(const std::string& character) {
    std::uint32_t code = 0;
    for (size_t i = 0; i < character.size() && i < 4; ++i) {
        code = (code << 8) | static_cast<unsigned char>(character[i]);
    }
    return code;
}

std::uint16_t NameKnowledge::meaning_fields(const std::string& radical,
                                            const std::string& meaning) {
    std::uint16_t fields = 0;
    for (const FieldRule& rule : kFieldRules) {
        bool found = false;
        for (const std::string_view r : rule.radicals) found |= !r.empty() && radical == r;
        const std::string text = field_text(meaning);
        for (const std::string_view w : rule.words) {
            found |= !w.empty() && text.find(w) != std::string::npos;
        }
        if (found) fields |= rule.field;
    }
    return fields;
}

void NameKnowledge::load(NameDatabase& db) {
    db_ = &db;
    characters_.clear();
    pair_index_.clear();
    indexed_pairs_.clear();
    words_.clear();
    by_sound_.clear();

    for (const NameCharacterRow& row : NameCharacterTable(db).all()) {
        const std::string character = gbk_to_utf8(row.character);
        if (character.empty() || characters_.count(character)) continue;  // the first row counts
        NameCharacter& facts = characters_[character];
        facts.fitness = fitness_of(gbk_to_utf8(row.fitness));
        facts.gender = gender_of(gbk_to_utf8(row.gender));
        facts.syllable = parse_syllable(gbk_to_utf8(row.reading));
        facts.note = gbk_to_utf8(row.note);
        facts.fields = meaning_fields(gbk_to_utf8(row.radical), gbk_to_utf8(row.basic_meaning));
    }

    for (const CharacterPairRow& row : CharacterPairTable(db).all()) {
        const std::vector<std::string> pair = utf8_characters(gbk_to_utf8(row.pair));
        if (pair.size() != 2) continue;
        int index[2];
        for (int k = 0; k < 2; ++k) {
            index[k] = pair_index_.emplace(character_code(pair[k]), static_cast<int>(pair_index_.size()))
                           .first->second;
        }
        indexed_pairs_.push_back({index[0], index[1], row.count});
    }

    for (const AvoidWordRow& row : AvoidWordTable(db).all()) {
        AvoidWord word;
        word.word = gbk_to_utf8(row.word);
        if (word.word.empty()) continue;
        word.characters = utf8_characters(word.word);
        const std::string reading = gbk_to_utf8(row.reading);
        size_t start = 0;
        while (start < reading.size()) {
            size_t end = reading.find(' ', start);
            if (end == std::string::npos) end = reading.size();
            if (end > start) word.sounds.push_back(parse_syllable(reading.substr(start, end - start)).toneless);
            start = end + 1;
        }
        word.category = gbk_to_utf8(row.category);
        // A reading that does not match the word syllable for character cannot be heard
        // in a name; such a row is matched by its characters only.
        if (word.sounds.size() != word.characters.size()) word.sounds.clear();
        words_.push_back(std::move(word));
    }
    for (const AvoidWord& word : words_) {
        const std::string key = word.sounds.empty() ? "#" + word.characters.front() : word.sounds.front();
        by_sound_[key].push_back(&word);
    }
}

NameCharacter NameKnowledge::character(const std::string& utf8) const {
    if (const auto found = characters_.find(utf8); found != characters_.end()) return found->second;
    NameCharacter facts;
    if (db_ != nullptr) {
        // A table of its own each time: the knowledge is shared by every thread.
        if (const auto row = CharacterTable(*db_).find(utf8_to_gbk(utf8))) {
            facts.syllable = parse_syllable(gbk_to_utf8(row->pinyin));
            facts.fields =
                meaning_fields(gbk_to_utf8(row->radical), gbk_to_utf8(row->basic_meaning));
        }
    }
    return facts;
}

int NameKnowledge::pair_index(std::uint32_t code) const {
    const auto found = pair_index_.find(code);
    return found == pair_index_.end() ? -1 : found->second;
}

std::vector<NameSyllable> NameKnowledge::surname_reading(const std::string& surname) const {
    std::vector<NameSyllable> syllables;
    if (db_ == nullptr) return syllables;
    for (const std::string& syllable : langyue::surname_reading(*db_, utf8_to_gbk(surname))) {
        syllables.push_back(parse_syllable(gbk_to_utf8(syllable)));
    }
    return syllables;
}

const std::vector<const AvoidWord*>& NameKnowledge::words_sounding_from(
    const std::string& sound) const {
    static const std::vector<const AvoidWord*> none;
    const auto found = by_sound_.find(sound);
    return found == by_sound_.end() ? none : found->second;
}

std::shared_ptr<const NameKnowledge> shared_name_knowledge(NameDatabase& db) {
    static std::mutex mutex;
    static std::shared_ptr<const NameKnowledge> knowledge;
    static const NameDatabase* source = nullptr;
    static std::uint64_t serial = 0;
    std::lock_guard lock(mutex);
    if (!knowledge || source != &db || serial != db.serial()) {
        auto fresh = std::make_shared<NameKnowledge>();
        fresh->load(db);
        knowledge = std::move(fresh);
        source = &db;
        serial = db.serial();
    }
    return knowledge;
}

}  // namespace langyue
