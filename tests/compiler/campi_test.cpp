// The field reader: how numbers and texts end, what an empty field gives, which
// fields are reading faults, and how line ends and the end of the data count.
#include "compiler/campi.h"
#include "compiler/lettori.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace scenario {
namespace {

// One read of a given kind, its result as text; "guasto" for a reading fault.
enum class Tipo { i32, i16, u8, testo };

// Runs one read of the given kind and renders its result as text so every case compares strings: a
// number as its decimal value, a text between square brackets so an empty text shows as "[]" and
// outer blanks would be visible, and "guasto" when the read gives an empty result. The generic
// lambda serves all three number widths, since each result is only tested for a value and
// dereferenced.
std::string leggi_come(LettoreCampi& c, Tipo tipo) {
    const auto numero = [](auto n) { return n ? std::to_string(*n) : std::string("guasto"); };
    switch (tipo) {
        case Tipo::i32: return numero(c.intero32());
        case Tipo::i16: return numero(c.intero16());
        case Tipo::u8: return numero(c.byte8());
        case Tipo::testo: {
            const auto t = c.testo();
            return t ? "[" + *t + "]" : std::string("guasto");
        }
    }
    // Reached only for a value outside the four enumerators; "?" matches no expected text, so such
    // a read fails its case.
    return "?";
}

// One step of a case: the kind of read and the text leggi_come must give for it.
struct Lettura {
    Tipo tipo;
    std::string atteso;
};

// nome becomes the suffix of the test name, so each must be unique within its table and made only
// of letters, digits and underscores.
struct Caso {
    const char* nome;
    std::string testo;
    std::vector<Lettura> letture;
    bool fine_attesa;  // the data is consumed after the last read
};

// The case as ctest names it: stable and readable.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class Campi : public ::testing::TestWithParam<Caso> {};

// All reads share one reader, so each starts where the previous one stopped. EXPECT rather than
// ASSERT lets the later reads still run after a mismatch, and the index says which read differed.
TEST_P(Campi, ReadsInTurn) {
    const Caso& caso = GetParam();
    LettoreCampi c(caso.testo);
    for (std::size_t i = 0; i < caso.letture.size(); ++i) {
        EXPECT_EQ(leggi_come(c, caso.letture[i].tipo), caso.letture[i].atteso) << "read " << i;
    }
    // The faulty cases expect false: a field rejected as not a number leaves unread data behind,
    // while a value out of range or a read past the end leaves the reader at the end.
    EXPECT_EQ(c.alla_fine(), caso.fine_attesa);
}

// Short aliases keep each case of the tables on one line.
constexpr Tipo N = Tipo::i32;
constexpr Tipo T = Tipo::testo;
// Generic so it takes the parameter info gtest passes; the name comes from the case itself rather
// than its index.
const auto nome_caso = [](const auto& info) { return std::string(info.param.nome); };

// Worked cases: "5,,6" gives 5, then 0 for the empty field between the two commas, then 6. "
// \r\n7" gives 0 because blanks ending at a line end are an empty field. "5\rX" is a fault because
// a carriage return without a line feed does not end a number, although it stays inside a text.
const Caso numeri[] = {
    {"BlankBeforeComma", "5 ,6", {{N, "5"}, {N, "6"}}, true},
    {"TrailingBlankBeforeLineEnd", "45 \r\nX", {{N, "45"}, {T, "[X]"}}, true},
    {"BlankEndsANumber", "6   22", {{N, "6"}, {N, "22"}}, true},
    {"TabEndsANumber", "\t7\t,8", {{N, "7"}, {N, "8"}}, true},
    {"LoneLineFeed", "5\n6", {{N, "5"}, {N, "6"}}, true},
    {"OneDelimiterOnly", "5,,6", {{N, "5"}, {N, "0"}, {N, "6"}}, true},
    {"EmptyFieldIsZero", "   ,7", {{N, "0"}, {N, "7"}}, true},
    {"EmptyFieldBeforeLineEnd", "  \r\n7", {{N, "0"}, {N, "7"}}, true},
    {"BlanksToTheEndAreAnEmptyField", "   ", {{N, "0"}}, true},
    {"NegativeAndMinusZero", "-12,-0", {{N, "-12"}, {N, "0"}}, true},
    {"ReadPastTheEnd", "5", {{N, "5"}, {N, "guasto"}}, true},
    {"EmptyData", "", {{N, "guasto"}}, true},
    {"MinusBlankDigit", "- 5", {{N, "guasto"}}, false},
    {"LoneMinus", "-,", {{N, "guasto"}}, false},
    {"MinusAfterDigits", "5-", {{N, "guasto"}}, false},
    {"LetterAfterDigits", "12a", {{N, "guasto"}}, false},
    {"PlusSign", "+5", {{N, "guasto"}}, false},
    {"DecimalPoint", "1.5", {{N, "guasto"}}, false},
    {"QuotesMeanNothingInNumbers", "\"5\"", {{N, "guasto"}}, false},
    {"LoneCarriageReturnAfterNumber", "5\rX", {{N, "guasto"}}, false},
    {"CrLfAfterNumber", "5\r\n6", {{N, "5"}, {N, "6"}}, true},
};
INSTANTIATE_TEST_SUITE_P(Numeri, Campi, ::testing::ValuesIn(numeri), nome_caso);

// Limits per width: one past the largest or below the smallest value is a fault, and so is any
// negative value for the byte read. These faults leave the reader at the end, unlike the
// non-number faults.
const Caso ampiezze[] = {
    {"Int32Limits", "2147483647,-2147483648", {{N, "2147483647"}, {N, "-2147483648"}}, true},
    {"Int32Overflow", "2147483648", {{N, "guasto"}}, true},
    {"Int32Underflow", "-2147483649", {{N, "guasto"}}, true},
    {"HugeDigitRun", "999999999999999999999999999999", {{N, "guasto"}}, true},
    {"Int16Limits", "32767,-32768", {{Tipo::i16, "32767"}, {Tipo::i16, "-32768"}}, true},
    {"Int16Overflow", "32768", {{Tipo::i16, "guasto"}}, true},
    {"Int16Underflow", "-32769", {{Tipo::i16, "guasto"}}, true},
    {"Byte8Limits", "0,255", {{Tipo::u8, "0"}, {Tipo::u8, "255"}}, true},
    {"Byte8Overflow", "256", {{Tipo::u8, "guasto"}}, true},
    {"Byte8Negative", "-1", {{Tipo::u8, "guasto"}}, true},
};
INSTANTIATE_TEST_SUITE_P(Ampiezze, Campi, ::testing::ValuesIn(ampiezze), nome_caso);

// Outer blanks and tabs are trimmed but inner ones stay. A text opening with a quote is kept
// exactly up to the closing quote, commas and line ends included, and whatever follows up to the
// delimiter is dropped. A quote later in a field is an ordinary character.
const Caso testi[] = {
    {"OuterBlanksAndTabsDropped", " \t chiave a \t, x", {{T, "[chiave a]"}, {T, "[x]"}}, true},
    {"EndsAtLineEnd", "[curve]\r\nnext", {{T, "[[curve]]"}, {T, "[next]"}}, true},
    {"LoneCarriageReturnStaysInText", "a\rb\r\nc", {{T, "[a\rb]"}, {T, "[c]"}}, true},
    {"EmptyLineIsAnEmptyField", "\r\nx", {{T, "[]"}, {T, "[x]"}}, true},
    {"EndsAtTheEndOfTheData", "  nome finale  ", {{T, "[nome finale]"}}, true},
    {"QuotedKeptExactly", "\" a, b \" dropped,c", {{T, "[ a, b ]"}, {T, "[c]"}}, true},
    {"QuotedAcrossALineEnd", "\"a\r\nb\"\r\nc", {{T, "[a\r\nb]"}, {T, "[c]"}}, true},
    {"UnclosedQuoteRunsToTheEnd", "\"aperta, ancora", {{T, "[aperta, ancora]"}}, true},
    {"QuoteInsideAFieldIsOrdinary", "ab\"c\",d", {{T, "[ab\"c\"]"}, {T, "[d]"}}, true},
    {"TextReadPastTheEnd", "x", {{T, "[x]"}, {T, "guasto"}}, true},
};
INSTANTIATE_TEST_SUITE_P(Testi, Campi, ::testing::ValuesIn(testi), nome_caso);

// The brackets are literal characters of the text. The CR LF after the last field is consumed with
// it, so the reader is at the end only after the read.
TEST(CampiFine, AReadThatConsumesTheLastDelimiterReachesTheEnd) {
    LettoreCampi c("[fine]\r\n");
    ASSERT_FALSE(c.alla_fine());
    EXPECT_EQ(c.testo(), "[fine]");
    EXPECT_TRUE(c.alla_fine());
}

// Where each field starts (its first byte after blanks) and what it held, for
// the report.
TEST(CampiPosizioni, EachFieldStartsAtItsFirstByteAfterBlanks) {
    // Offsets: "segnale" at 0, the comma at 7, three blanks, "850" at 11, commas at 14 and 16 with
    // a blank between, a tab at 17, "-3" at 18, CR LF at 20, two blanks, the quote at 24.
    LettoreCampi c("segnale,   850, ,\t-3\r\n  \"a b\", x");
    EXPECT_EQ(c.testo(), "segnale");
    EXPECT_EQ(c.inizio_ultimo(), 0u);
    // The position is kept, since the next read gives 850; only the list letti() returns starts
    // again, so it holds the four reads that follow.
    c.ricomincia();
    EXPECT_EQ(c.intero32(), 850);
    EXPECT_EQ(c.intero32(), 0);
    EXPECT_EQ(c.intero32(), -3);
    EXPECT_EQ(c.testo(), "a b");
    ASSERT_EQ(c.letti().size(), 4u);
    EXPECT_EQ(c.letti()[0].inizio(), 11u);
    EXPECT_EQ(c.letti()[0].numero(), 850);
    EXPECT_EQ(c.letti()[1].inizio(), 16u);  // an empty field starts at its delimiter
    EXPECT_EQ(c.letti()[1].numero(), 0);
    EXPECT_EQ(c.letti()[2].inizio(), 18u);
    EXPECT_EQ(c.letti()[2].numero(), -3);
    EXPECT_EQ(c.letti()[3].inizio(), 24u);  // a quoted text starts at its quote
    EXPECT_EQ(c.letti()[3].lunghezza_testo(), 3u);
    EXPECT_FALSE(c.letti()[3].numero().has_value());
}

// The fault records why, and where the faulty field starts after its blanks; with no data left it
// points at 0.
TEST(CampiPosizioni, AFailedReadSaysWhereAndWhy) {
    struct Caso {
        std::string testo;
        Tipo tipo;
        Inciampo::Motivo motivo;
        std::size_t inizio;
    };
    const Caso casi[] = {
        {"  abc, 1", Tipo::i32, Inciampo::Motivo::non_numero, 2},
        {"  12a", Tipo::i32, Inciampo::Motivo::non_numero, 2},
        {" 40000", Tipo::i16, Inciampo::Motivo::fuori_intervallo, 1},
        {"-1", Tipo::u8, Inciampo::Motivo::fuori_intervallo, 0},
        {"", Tipo::i32, Inciampo::Motivo::fine_del_testo, 0},
        {"", Tipo::testo, Inciampo::Motivo::fine_del_testo, 0},
    };
    for (const Caso& caso : casi) {
        LettoreCampi c(caso.testo);
        EXPECT_EQ(leggi_come(c, caso.tipo), "guasto") << caso.testo;
        EXPECT_EQ(c.inciampo().motivo, caso.motivo) << caso.testo;
        EXPECT_EQ(c.inciampo().inizio, caso.inizio) << caso.testo;
    }
    // A value out of range also keeps the number read and the largest the requested width allows:
    // 40000 against 32767.
    LettoreCampi grande(" 40000");
    ASSERT_FALSE(grande.intero16());
    EXPECT_EQ(grande.inciampo().valore, 40000);
    EXPECT_EQ(grande.inciampo().massimo, 32767);
}

}  // namespace
}  // namespace scenario

namespace scenario {
namespace {

// A field keeps its start and a number or a text length in two 32-bit
// words: each comes back exactly, sign and extremes included, whichever is
// set first; a number has no text length. Past what the words hold, a start
// and a length are kept as the largest they can hold.
TEST(CampoLetto, KeepsItsStartAndANumberOrATextLengthExactly) {
    // 2^31 − 1 = 2147483647, the largest start kept exactly.
    constexpr std::size_t ultimo_inizio = (std::size_t{1} << 31) - 1;
    for (const std::size_t inizio : {std::size_t{0}, std::size_t{17}, ultimo_inizio}) {
        // Each number is set before and after the start, so neither setter may spoil the other's
        // word.
        for (const std::int32_t n : {0, 1, -1, -3, 850, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()}) {
            CampoLetto prima_inizio;
            prima_inizio.poni_inizio(inizio);
            prima_inizio.poni_numero(n);
            CampoLetto prima_numero;
            prima_numero.poni_numero(n);
            prima_numero.poni_inizio(inizio);
            for (const CampoLetto& c : {prima_inizio, prima_numero}) {
                EXPECT_EQ(c.inizio(), inizio) << n;
                EXPECT_EQ(c.numero(), n) << inizio;
                EXPECT_EQ(c.lunghezza_testo(), 0u) << n;
            }
        }
        // Text lengths up to UINT32_MAX come back exactly, and setting a length leaves no number.
        for (const std::size_t n : {std::size_t{0}, std::size_t{3}, std::size_t{65536}, std::size_t{UINT32_MAX}}) {
            CampoLetto c;
            c.poni_inizio(inizio);
            c.poni_lunghezza_testo(n);
            EXPECT_EQ(c.inizio(), inizio) << n;
            EXPECT_EQ(c.lunghezza_testo(), n);
            EXPECT_FALSE(c.numero().has_value()) << n;
        }
    }
    // 2^40 is past both words: the start is kept as 2147483647 and the length as 4294967295.
    CampoLetto oltre;
    oltre.poni_inizio(std::size_t{1} << 40);
    oltre.poni_lunghezza_testo(std::size_t{1} << 40);
    EXPECT_EQ(oltre.inizio(), ultimo_inizio);
    EXPECT_EQ(oltre.lunghezza_testo(), std::size_t{UINT32_MAX});
    EXPECT_FALSE(CampoLetto{}.numero().has_value());  // a field whose read failed
}

// Keyword tests fold ASCII letters only, anywhere in the field.
struct ParolaNelCampo {
    const char* campo;
    const char* parola;
    bool contiene;
};

// A field containing the word anywhere matches, with only ASCII letters folded: non-ASCII bytes
// must match exactly. An empty word is found in "a" but not in an empty field.
TEST(ContieneIc, FindsTheWordInAnyAsciiCase) {
    const ParolaNelCampo casi[] = {
        {"curvas6", "curva", true},     {"CurvaS6", "curva", true},   {"xpendenzax", "pendenza", true},
        {"pendenz", "pendenza", false}, {"curv", "curva", false},     {"indicatori_V", "indicatori_v", true},
        {"\xC0", "\xE0", false},        {"a", "", true},              {"", "", false},
        {"cartell", "cartello", false}, {"pendenzA", "a", true},      {"segnale", "segnali", false},
    };
    for (const ParolaNelCampo& c : casi) EXPECT_EQ(contiene_ic(c.campo, c.parola), c.contiene) << c.campo << " / " << c.parola;
}

}  // namespace
}  // namespace scenario
