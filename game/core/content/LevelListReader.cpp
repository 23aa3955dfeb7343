/*
 * Turns JSON events into level records while the text is being read. JsonEventReader drives the
 * Sax handler, whose stack of places tells which object or list is open: open pushes a place and
 * close pops it. A scalar is stored by the top place and key_ into the last level or its last
 * puzzle item. A handler that returns false stops the reading, and Read hands out the list only if
 * the whole text passed.
 */
#include "game/core/content/LevelListReader.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/content/JsonEventReader.h"

namespace quelt::model {
namespace {

using Json = nlohmann::json;

// Where the reader is: the object or array being read, or a value of no interest.
enum class Place { Root, LevelItems, Level, PuzzleItems, Puzzle, Skip };

// One scalar event, as the field it lands in sees it.
struct Scalar {
    // Other stands for binary values, which no known field accepts.
    enum class Kind { Null, Number, String, Other } kind;
    double number = 0;
    long long integer = 0;
    bool isInteger = false;
    std::string* text = nullptr;
};

// Level is pushed only after a level was appended, and Puzzle only after a puzzle item was, so the
// back() calls in the field handlers have an element to reach.
class Sax : public StructuredSax {
public:
    explicit Sax(LevelFileBean& out) : out_(out) {}
    std::string error;

    bool null() override { return scalar({Scalar::Kind::Null}); }
    // As a JSON tree would convert it: true is 1.
    bool boolean(bool v) override { return integer(v ? 1 : 0); }
    bool number_integer(number_integer_t v) override { return integer(v); }
    bool number_unsigned(number_unsigned_t v) override { return integer((long long)v); }
    bool number_float(number_float_t v, const string_t&) override {
        Scalar s{Scalar::Kind::Number};
        s.number = v;
        return scalar(s);
    }
    bool string(string_t& v) override {
        Scalar s{Scalar::Kind::String};
        // Borrowed for this one call; stringField moves the characters out instead of copying
        // them.
        s.text = &v;
        return scalar(s);
    }
    bool binary(binary_t&) override { return scalar({Scalar::Kind::Other}); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return fail("not valid JSON");
    }

private:
    // The first reason wins, and the false result tells the parser to stop.
    bool fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    bool typeError() { return fail("unexpected field type of '" + key_ + "'"); }
    // The stack is empty before the root opens and after it closes; Skip avoids calling back() on
    // an empty vector.
    Place top() const { return stack_.empty() ? Place::Skip : stack_.back(); }

    bool integer(long long v) {
        Scalar s{Scalar::Kind::Number};
        s.integer = v;
        s.isInteger = true;
        return scalar(s);
    }
    // A fraction is cut toward zero, as in a JSON tree's conversion: 3.7 gives 3 and -3.7 gives
    // -3.
    static int toInt(const Scalar& s) {
        // A wider integer keeps its low 32 bits, so 4294967297 becomes 1, as a tree would convert
        // it.
        if (s.isInteger) return int(s.integer);
        // Out of range would be undefined; such a file is nonsense anyway.
        if (!(s.number > -2147483648.0 && s.number < 2147483648.0)) return 0;
        return int(s.number);
    }

    // Booleans arrive as numbers and are accepted; null is a type error, since only an absent key
    // leaves the default.
    bool intField(int& field, const Scalar& s) {
        if (s.kind != Scalar::Kind::Number) return typeError();
        field = toInt(s);
        return true;
    }
    bool stringField(std::string& field, const Scalar& s) {
        if (s.kind != Scalar::Kind::String) return typeError();
        field = std::move(*s.text);
        return true;
    }

    bool scalar(const Scalar& s) {
        // A scalar before any object was opened means the whole text is a bare value such as 42.
        if (!started_) return fail("not a JSON object");
        switch (top()) {
            case Place::Root:
                if (key_ != "LevelItems") return true;
                out_.LevelItems.clear();  // a repeated key: the last one counts
                // Null stands for an empty list; a number, string or boolean here is an error.
                return s.kind == Scalar::Kind::Null || typeError();
            case Place::LevelItems:
            case Place::PuzzleItems:
                return fail("a list element is not an object");
            case Place::Level:
                return levelField(s);
            case Place::Puzzle:
                return puzzleField(s);
            case Place::Skip:
                return true;
        }
        return true;
    }

    bool levelField(const Scalar& s) {
        LevelBean& level = out_.LevelItems.back();
        if (key_ == "rowLength") return intField(level.rowLength, s);
        if (key_ == "columnLength") return intField(level.columnLength, s);
        if (key_ == "order") return intField(level.order, s);
        if (key_ == "words") return stringField(level.words, s);
        if (key_ == "PuzzleItems") {
            // Emptied before the check, so a later null also undoes a list read earlier under the
            // same key.
            level.PuzzleItems.clear();
            return s.kind == Scalar::Kind::Null || typeError();
        }
        return true;
    }

    bool puzzleField(const Scalar& s) {
        LevelPuzzleBean& p = out_.LevelItems.back().PuzzleItems.back();
        if (key_ == "row") return intField(p.row, s);
        if (key_ == "column") return intField(p.column, s);
        if (key_ == "direction") return intField(p.direction, s);
        if (key_ == "puzzle") return stringField(p.puzzle, s);
        return true;
    }

    // The place an object or array opens, seen from where the reader is.
    bool open(bool object) override {
        // The first container must be the root object; a top-level array is refused even if it
        // holds valid levels.
        if (!started_) {
            if (!object) return fail("not a JSON object");
            started_ = true;
            stack_.push_back(Place::Root);
            return true;
        }
        switch (top()) {
            case Place::Root:
                if (key_ != "LevelItems") return push(Place::Skip);
                out_.LevelItems.clear();
                return object ? typeError() : push(Place::LevelItems);
            case Place::LevelItems:
                if (!object) return fail("a list element is not an object");
                // Appended before its fields are known: the following scalars fill it in place,
                // and fields that never come keep their defaults.
                out_.LevelItems.emplace_back();
                return push(Place::Level);
            case Place::Level:
                if (key_ == "PuzzleItems") {
                    out_.LevelItems.back().PuzzleItems.clear();
                    return object ? typeError() : push(Place::PuzzleItems);
                }
                // A container under a known scalar field is an error, while one under an unknown
                // key is skipped with all it holds.
                if (key_ == "rowLength" || key_ == "columnLength" || key_ == "order" || key_ == "words")
                    return typeError();
                return push(Place::Skip);
            case Place::PuzzleItems:
                if (!object) return fail("a list element is not an object");
                out_.LevelItems.back().PuzzleItems.emplace_back();
                return push(Place::Puzzle);
            case Place::Puzzle:
                if (key_ == "row" || key_ == "column" || key_ == "direction" || key_ == "puzzle")
                    return typeError();
                return push(Place::Skip);
            case Place::Skip:
                // Each nested container pushes its own Skip, so that close can pop exactly one: an
                // unknown field holding [[1]] pushes two and pops two.
                return push(Place::Skip);
        }
        return true;
    }
    bool push(Place place) {
        stack_.push_back(place);
        return true;
    }
    bool close() override {
        stack_.pop_back();
        return true;
    }

    LevelFileBean& out_;
    std::vector<Place> stack_;
    bool started_ = false;
};

}  // namespace

std::optional<LevelFileBean> LevelListReader::Read(std::string_view text, std::string* error) {
    LevelFileBean file;
    Sax sax(file);
    bool ok = JsonEventReader::Read(text, sax);
    if (ok) return file;
    // The reading can fail without any handler having set a reason; the general one stands in
    // then. The partly filled list is dropped.
    if (error) *error = sax.error.empty() ? "not valid JSON" : sax.error;
    return std::nullopt;
}

}  // namespace quelt::model
