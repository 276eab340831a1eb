#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

class TXTextField;

/// The entry form of the prize draw. It checks only that what the competition requires is filled in and that
/// the terms are agreed to; the web service judges the rest. The answers are kept for the next entry, and the
/// scene slides up so that an on-screen keyboard never covers the field being edited.
class TorvixerRaceForPrizesForm : public AbstractScene {
public:
    /// What a field asks for and where it stands.
    struct Question;

    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    struct FormField {
        const Question* question;
        TXTextField* input;
    };

    void addFields();
    void addField(const Question& question);
    void setUpTicks();
    void raiseNavigationButtons();
    void showLabels();
    void appendToTextField(std::string_view name, std::string_view suffix);
    void addBanner();

    bool isComplete() const;
    void enableField(std::string_view name, bool on);
    void scroll();
    void updateNavigationButtons();

    /// -1 while no field has the keyboard.
    int getSelectedFormFieldIndex() const;
    void nextFormField();
    void prevFormField();
    void toggleAgreeButton() { toggleTick("agree_btn", agreed); }
    void toggleAgreeToContactButton() { toggleTick("agreeToContact_btn", agreedToContact); }
    void toggleTick(std::string_view name, bool& ticked);

    /// Empty for a field that this competition does not have.
    std::string answerTo(std::string_view name) const;
    void saveForm() const;
    void submit();

    /// In the order in which the keyboard moves through them.
    std::vector<FormField> formFields;
    /// Null when the competition has no codes.
    TXTextField* codeField = nullptr;
    /// How far the scene is raised, in window points.
    float scrollY = 0;
    float scrollTargetY = 0;
    bool agreed = false;
    bool agreedToContact = false;
};

}  // namespace torvixer
