// Stand-ins for the platform and the message boxes that let widget tests
// answer questions and count what the program asked for.
#pragma once

#include "platform/Platform.h"
#include "ui/MessageBoxes.h"

#include <QPointer>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace talvo {

class FakePlatform final : public Platform {
public:
    void Beep() override { ++Beeps; }

    // The game reads one root only, so the fake keeps one map.
    std::optional<RegistryValue> ReadRegistryValue(RegistryRoot, const std::string &keyPath,
                                                   const std::string &valueName) override
    {
        const auto it = Registry.find({keyPath, valueName});
        if (it == Registry.end())
            return std::nullopt;
        return it->second;
    }

    bool StartProgram(const std::string &commandLine) override
    {
        Started.push_back(commandLine);
        return StartSucceeds;
    }

    bool FileExists(const std::string &path) override { return Files.count(path) != 0; }

    int Beeps = 0;
    std::map<std::pair<std::string, std::string>, RegistryValue> Registry;
    std::set<std::string> Files;
    std::vector<std::string> Started;
    bool StartSucceeds = true;
};

class FakeMessageBoxes final : public MessageBoxes {
public:
    struct Box {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        bool Question = false;
    };

    void Inform(QWidget *, const QString &title, const QString &text,
                QMessageBox::Icon icon) override
    {
        Shown.push_back({title, text, icon, false});
        if (OnInform)
            OnInform();
    }

    bool AskYesNo(QWidget *, const QString &title, const QString &text) override
    {
        Shown.push_back({title, text, QMessageBox::Question, true});
        if (Answers.empty())
            return false;
        const bool yes = Answers.front();
        Answers.pop_front();
        return yes;
    }

    // The box is made, not shown, and kept for the test to read; it goes
    // with its parent or when the test closes it.
    QMessageBox *Open(QWidget *parent, const QString &title, const QString &text) override
    {
        Shown.push_back({title, text, QMessageBox::NoIcon, false});
        auto *box = new QMessageBox(QMessageBox::NoIcon, title, QString(), QMessageBox::Ok, parent);
        SetOutsideText(*box, text);
        box->setAttribute(Qt::WA_DeleteOnClose);
        Opened.push_back(box);
        return box;
    }

    std::vector<Box> Shown;
    std::vector<QPointer<QMessageBox>> Opened;
    std::deque<bool> Answers; // answers for AskYesNo; No when empty
    // Runs while an OK box is "open", e.g. to model the main window being
    // activated again when a real box closes.
    std::function<void()> OnInform;
};

} // namespace talvo
