#include "expert/advice_words.h"

namespace ridavez::expert {

namespace {

// cardDescription names a wild deuce or ace as the start of a sentence would.
constexpr char kCapitalArticle[] = "The ";
constexpr char kArticle[] = "the ";

}  // namespace

std::string rankWords(int kind, int count) {
    const std::string name = rankName(kind);
    return count == 1 ? name : name + "s";
}

std::string oneOfRank(int kind) {
    const std::string name = rankName(kind);
    const bool vowelSound = name.starts_with('A') || name.starts_with('8');
    return (vowelSound ? "an " : "a ") + name;
}

std::string cardInSentence(CardCode code, bool acesWild) {
    const std::string described = cardDescription(code, acesWild);
    if (described.starts_with(kCapitalArticle))
        return kArticle + described.substr(sizeof(kCapitalArticle) - 1);
    return kArticle + described;
}

}  // namespace ridavez::expert
