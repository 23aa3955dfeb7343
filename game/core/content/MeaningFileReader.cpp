/*
 * Parses the meaning array event by event and fills the result vector as values arrive. Each value
 * or bracket is judged by the place on top of a stack: opening pushes a place and closing pops it,
 * with unknown content pushed as Skip so that its brackets still balance. Flags carry a wrong
 * field type up from part to entry, and the first mistake is kept while parsing goes on. Read
 * hands out the vector only when the text parsed and no mistake was noted.
 */
#include "game/core/content/MeaningFileReader.h"

#include <nlohmann/json.hpp>

#include "game/core/content/JsonEventReader.h"

namespace quelt::model {
namespace {

using Json = nlohmann::json;

// Where the reader is: the array or object being read, or a value of no interest.
enum class Place { Entries, Entry, Parts, Part, Meanings, Skip };

// Only the last value of a field counts, so a field's bad type is remembered and judged when its
// object closes: a later good value of the same field clears it.
class Sax : public StructuredSax {
public:
    explicit Sax(std::vector<WordMeaningBean>& out) : out_(out) {}
    // The first value of the wrong shape; the text is still read to its end, since a text that
    // is not JSON at all says so first.
    std::string mistake;

    bool null() override { return scalar(nullptr, true); }
    bool boolean(bool) override { return scalar(nullptr, false); }
    bool number_integer(number_integer_t) override { return scalar(nullptr, false); }
    bool number_unsigned(number_unsigned_t) override { return scalar(nullptr, false); }
    bool number_float(number_float_t, const string_t&) override { return scalar(nullptr, false); }
    bool string(string_t& v) override { return scalar(&v, false); }
    bool binary(binary_t&) override { return scalar(nullptr, false); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // Returns true even for a mistake, because false would stop the parse before a later syntax
    // error is found.
    bool note(std::string why) {
        if (mistake.empty()) mistake = std::move(why);
        return true;
    }
    Place top() const { return stack_.empty() ? Place::Skip : stack_.back(); }
    bool push(Place place) {
        stack_.push_back(place);
        return true;
    }
    // Looked up afresh each time, since a growing vector can move its records.
    WordMeaningBean& entry() { return out_.back(); }
    PartOfSpeechMeaningBean& part() { return out_.back().PartOfSpeechMeanings.back(); }

    // A null text means any value but a string, so isNull is needed to tell JSON null from a
    // number or boolean.
    bool scalar(std::string* text, bool isNull) {
        // Nothing has been opened yet, so this value is the whole document.
        if (!started_) {
            started_ = true;
            return note("not a JSON array");
        }
        switch (top()) {
            case Place::Entries:
                return note("unexpected field type: an entry is not an object");
            case Place::Entry:
                return entryField(text, isNull);
            case Place::Parts:
                // One non-object element spoils the list, until the same entry gives the field
                // again.
                partsBad_ = true;
                return true;
            case Place::Part:
                return partField(text);
            case Place::Meanings:
                if (text)
                    part().MeaningList.push_back(std::move(*text));
                else
                    meaningsBad_ = true;
                return true;
            case Place::Skip:
                return true;
        }
        return true;
    }

    bool entryField(std::string* text, bool isNull) {
        if (key_ == "Word") {
            // With "Word": 5 followed by "Word": "cat", the flag goes up and then down, and the
            // entry is accepted as "cat"; in the reverse order it is rejected.
            wordBad_ = !text;
            if (text) entry().Word = std::move(*text);
        } else if (key_ == "PartOfSpeechMeanings") {
            // Both null and a wrong type drop the parts of an earlier value, but only null is
            // accepted, as an empty list.
            entry().PartOfSpeechMeanings.clear();
            partsBad_ = !isNull;
        }
        return true;
    }

    bool partField(std::string* text) {
        if (key_ == "PartOfSpeech") {
            partOfSpeechBad_ = !text;
            if (text) part().PartOfSpeech = std::move(*text);
        } else if (key_ == "MeaningList") {
            part().MeaningList.clear();
            meaningsBad_ = true;  // null included: the list must be an array
        }
        return true;
    }

    // The place an object or array opens, seen from where the reader is.
    bool open(bool object) override {
        if (!started_) {
            started_ = true;
            if (object) note("not a JSON array");
            // A root object is skipped whole; its fields never reach the entry code.
            return push(object ? Place::Skip : Place::Entries);
        }
        switch (top()) {
            case Place::Entries:
                if (!object) {
                    note("unexpected field type: an entry is not an object");
                    return push(Place::Skip);
                }
                out_.emplace_back();
                // Entries do not nest, so one set of flags is enough if it is reset here. A
                // missing field leaves its flag down and its member at the default.
                wordBad_ = partsBad_ = false;
                return push(Place::Entry);
            case Place::Entry:
                // An object or array cannot be a word; its content is skipped, but the field is
                // still marked bad.
                if (key_ == "Word") wordBad_ = true;
                if (key_ != "PartOfSpeechMeanings") return push(Place::Skip);
                entry().PartOfSpeechMeanings.clear();
                // Assigned rather than only raised, so an array clears the verdict on an earlier
                // value of this field.
                partsBad_ = object;
                return push(object ? Place::Skip : Place::Parts);
            case Place::Parts:
                if (!object) {
                    partsBad_ = true;
                    return push(Place::Skip);
                }
                entry().PartOfSpeechMeanings.emplace_back();
                // Parts do not nest either, so their two flags start anew with each one.
                partOfSpeechBad_ = meaningsBad_ = false;
                return push(Place::Part);
            case Place::Part:
                if (key_ == "PartOfSpeech") partOfSpeechBad_ = true;
                if (key_ != "MeaningList") return push(Place::Skip);
                part().MeaningList.clear();
                meaningsBad_ = object;
                return push(object ? Place::Skip : Place::Meanings);
            case Place::Meanings:
                meaningsBad_ = true;
                return push(Place::Skip);
            case Place::Skip:
                return push(Place::Skip);
        }
        return true;
    }

    bool close() override {
        Place closed = top();
        stack_.pop_back();
        // A part's verdict must move up now, because the next part resets these flags.
        if (closed == Place::Part && (partOfSpeechBad_ || meaningsBad_)) partsBad_ = true;
        // The closed entry is still the last in the vector, so its word can be named. When the
        // word itself is bad, "?" stands in, as the member may hold an earlier value.
        if (closed == Place::Entry && (wordBad_ || partsBad_))
            note("unexpected field type in the entry of '" + (wordBad_ ? std::string("?") : entry().Word) +
                 "'");
        return true;
    }

    std::vector<WordMeaningBean>& out_;
    std::vector<Place> stack_;
    bool started_ = false;
    bool wordBad_ = false, partsBad_ = false;
    bool partOfSpeechBad_ = false, meaningsBad_ = false;
};

}  // namespace

std::optional<std::vector<WordMeaningBean>> MeaningFileReader::Read(std::string_view text,
                                                                    std::string* error) {
    std::vector<WordMeaningBean> entries;
    Sax sax(entries);
    bool ok = JsonEventReader::Read(text, sax);
    // A failed parse outranks a noted mistake: "[5," gives "not valid JSON", while "[5]" gives the
    // message about the entry.
    if (ok && sax.mistake.empty()) return entries;
    if (error) *error = ok ? sax.mistake : "not valid JSON";
    return std::nullopt;
}

}  // namespace quelt::model
