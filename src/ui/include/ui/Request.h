// The request channel: what a text in the Solved window's label asks of the
// main window when it becomes active again. The windows hand a request on as
// a value; the text is written and read only here.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace talvo {

enum class Request { None, NextLevel, Save, Load };

// One request as a value. It both writes the label's text and reads it
// back, so the form of that text is decided here alone.
struct LabelRequest {
    Request Kind = Request::None;
    std::string Path; // the file of a load request

    static LabelRequest NextLevel() { return {Request::NextLevel, {}}; }
    static LabelRequest Save() { return {Request::Save, {}}; }
    static LabelRequest Load(std::string path) { return {Request::Load, std::move(path)}; }

    // Exact and case-sensitive, first match wins: "Solved!", "save", then
    // anything that starts with "load", whose path is everything after
    // "load" and one separator (empty when the text is too short to hold
    // one). Any other text asks for nothing.
    static LabelRequest Parse(std::string_view caption);

    // "Solved!", "save" or "load|" and the path; empty for no request.
    std::string Caption() const;

    friend bool operator==(const LabelRequest &, const LabelRequest &) = default;
};

} // namespace talvo
