/*
 * Builds the entry form from a table of questions and keeps each field together with its row in
 * formFields, which the checks, the keyboard navigation and the saving all walk through. Every
 * frame, update trims the answers, decides whether the form can be sent and slides it so that the
 * field being edited stays in view. Answers are kept in the user data, so they return when the
 * form is made again; the prize code comes from the player's record instead. Sending leads to the
 * thanks, or to an error popup over the form.
 */
#include "screens/TorvixerRaceForPrizesForm.h"

#include <algorithm>
#include <cmath>

#include "core/state/LevelUtil.h"
#include "core/state/TXUserData.h"
#include "core/ui/TXTextField.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "menus/TorvixerErrorPopup.h"
#include "menus/TorvixerModeSelect.h"
#include "screens/TorvixerRaceForPrizesComplete.h"
#include "screens/TorvixerRaceForPrizesTerms.h"
#include "screens/TorvixerRaceForPrizesThanks.h"
#include "services/CompetitionInfo.h"
#include "services/TXServerManager.h"
#include "services/TXUserManager.h"

namespace torvixer {

// The name ties the parts of a question together: "email" gives the field "email_field", the
// stored key "form_email", the sprite behind it and the lookup in answerTo. A new name would
// therefore lose the answers already stored.
struct TorvixerRaceForPrizesForm::Question {
    /// Names the sprite behind the field and the stored answer.
    std::string_view name;
    Point position;
    const char* placeholder;
    std::size_t limitBytes;
    /// In widths of the glow's picture; with 0 the glow follows the text.
    float glowWidth;
    /// The label that gets the mark of a required answer, if it has one of its own.
    std::string_view label;
    // A function rather than a value, because the table is constant while the requirement is asked
    // of the competition whenever it is needed.
    bool (*isRequired)();

    std::string storageKey() const { return "form_" + std::string(name); }
};

namespace {

using Question = TorvixerRaceForPrizesForm::Question;
using Competition = CompetitionInfo;

constexpr const char* kTapHere = "< Tap Here >";
// The largest value of its type, so no text is long enough to be cut.
constexpr std::size_t kNoLimit = std::string::npos;
constexpr std::string_view kCode = "code";

// The order is the one in which the previous and next buttons walk the fields. Month and year have
// no label, so the date of birth gets one mark although its three parts are checked separately.
constexpr Question kQuestions[] = {
    {"firstName", {230, 316}, kTapHere, kNoLimit, 3, "firstName_txt", Competition::firstNameRequired},
    {"lastName", {230, 260}, kTapHere, kNoLimit, 3, "lastName_txt", Competition::lastNameRequired},
    {"email", {230, 206}, kTapHere, kNoLimit, 3, "email_txt", Competition::emailRequired},
    {"day", {119, 155}, "DD", 2, 0, "dateOfBirth_txt", Competition::dateOfBirthRequired},
    {"month", {180, 155}, "MM", 2, 0, "", Competition::dateOfBirthRequired},
    {"year", {248, 155}, "YYYY", 4, 0, "", Competition::dateOfBirthRequired},
    {kCode,
     {540, 316},
     kTapHere,
     Competition::getCodeLimit(),
     2.5f,
     "enterYourCode_txt",
     Competition::codeRequired},
    {"address1", {540, 260}, kTapHere, kNoLimit, 3, "address1_txt", Competition::address1Required},
    {"address2", {540, 205}, kTapHere, kNoLimit, 3, "address2_txt", Competition::address2Required},
    {"postcode", {475, 154}, kTapHere, 8, 1.8f, "postCode_txt", Competition::postcodeRequired},
};

constexpr const char* kOptInKey = "form_optIn";
constexpr float kFieldFontSize = 20;
constexpr Color kIdleFieldColor{200, 200, 200};
constexpr Color kDisabledNavigationColor{150, 150, 150};
/// Heights on the screen, however far the form has slid.
constexpr float kEditedFieldY = 360;
constexpr float kNavigationY = 470;
constexpr float kScrollSharePerFrame = 0.5f;

}  // namespace

bool TorvixerRaceForPrizesForm::init() {
    if (!AbstractScene::init()) return true;
    addBasicBackground(true);
    useZippedMenu("comp_form.zip");
    addFields();
    setUpTicks();
    // Comes after the fields have been added, so that the buttons are put above them.
    raiseNavigationButtons();
    showLabels();
    addBanner();
    updateEveryFrame();
    // Sets the submit button, the field colours and the navigation before the first frame.
    update(0);
    return true;
}

void TorvixerRaceForPrizesForm::addFields() {
    TXTextField::FONT_SIZE = kFieldFontSize;
    for (const Question& question : kQuestions) {
        // Without codes this question gets no field, and codeField being null stands for that in
        // the rest of the class.
        if (question.name != kCode || Competition::competitionHasCodes()) addField(question);
    }
    setVisible({"enterYourCode_txt", kCode, "code_bg"}, codeField != nullptr);
}

void TorvixerRaceForPrizesForm::addField(const Question& question) {
    TXTextField::DEFAULT_TEXT = question.placeholder;
    TXTextField* input = addNew<TXTextField>(std::string(question.name) + "_field");
    input->setPosition(question.position);
    input->textField->setColor(kBlack);
    // A width of 0 stays 0 at any content scale, so such a glow still follows the text.
    input->fixedGlowScaleX = question.glowWidth * Director::shared().contentScale();
    if (question.name == kCode) {
        codeField = input;
        input->setString(TXUserManager::sharedManager()->getFirstUnusedCode());
    } else {
        input->setString(TXUserData::sharedUserData()->getStringForKey(question.storageKey(), ""));
    }
    // The pointer leads into the constant table, which outlives every form.
    formFields.push_back({&question, input});
}

void TorvixerRaceForPrizesForm::setUpTicks() {
    // The layout shows both boxes ticked.
    for (const char* name : {"agree_btn", "agreeToContact_btn"}) {
        // Changes the looks alone; the flags behind the boxes are left as they are.
        if (ImageItem* box = getButtonByName(name)) swapLooks(*box);
    }
    if (!Competition::competitionHasOptIn()) {
        setVisible({"agreeToContact_btn", "vortanaContact_txt"}, false);
    } else if (TXUserData::sharedUserData()->getStringForKey(kOptInKey, "") == "true") {
        // Going through the toggle sets the flag and the picture together. Only this choice is
        // restored: the agreement to the terms is not stored and has to be given on each new form.
        toggleAgreeToContactButton();
    }
}

void TorvixerRaceForPrizesForm::raiseNavigationButtons() {
    const Node* previous = getButtonByName("prev_btn");
    if (!previous) return;
    // Keeps the menu alive between leaving its parent and being added again, when the parent may
    // have held the last reference.
    const std::shared_ptr<Node> menu = previous->parent()->shared_from_this();
    menu->removeFromParent();
    add(menu);
}

void TorvixerRaceForPrizesForm::showLabels() {
    translate("menu.comp.", {"btitle_txt"});
    applyTranslation("firstName_txt", "menu.comp_form.title_txt");
    translate("menu.comp_form.",
              {"lastName_txt", "email_txt", "dateOfBirth_txt", "address1_txt", "address2_txt", "postCode_txt",
               "enterYourCode_txt", "agreeTo_txt", "terms_txt", "optional_txt", "submit_txt",
               "vortanaContact_txt", "required_txt"});
    // Has to follow the translations, which would overwrite the marks.
    for (const Question& question : kQuestions) {
        if (!question.label.empty() && question.isRequired()) appendToTextField(question.label, "*");
    }
}

void TorvixerRaceForPrizesForm::appendToTextField(std::string_view name, std::string_view suffix) {
    if (Label* label = getTextByName(name)) label->setText(label->text() + std::string(suffix));
}

void TorvixerRaceForPrizesForm::addBanner() {
    Sprite* banner = getSpriteByName("banner_mc");
    if (!banner) return;
    if (Sprite* picture = banner->addNew<Sprite>(Files::writablePath("imgEnterDraw.png"))) {
        // With the anchor in the corner, the stretched picture covers the banner exactly.
        picture->setAnchor({0, 0});
        picture->stretchTo(banner->size());
    }
}

void TorvixerRaceForPrizesForm::update(float /*dt*/) {
    setSubmitEnabled(agreed && isComplete());
    // Starts from rest each frame. enableField replaces it for a field being edited, so the form
    // slides back once none is.
    scrollTargetY = 0;
    for (const auto& [question, input] : formFields) {
        input->cutTo(question->limitBytes);
        enableField(question->name, input->isAttached());
    }
    scroll();
    updateNavigationButtons();
}

bool TorvixerRaceForPrizesForm::isComplete() const {
    // An empty answer blocks sending only where the competition requires it.
    return std::ranges::none_of(formFields, [](const FormField& field) {
        return field.question->isRequired() && field.input->getString().empty();
    });
}

void TorvixerRaceForPrizesForm::enableField(std::string_view name, bool on) {
    Sprite* background = getSpriteByName(name);
    if (!background) return;
    background->setColor(on ? kWhite : kIdleFieldColor);
    // Layout units are turned into screen units: at scale 2, a background at 200 needs a slide of
    // 2 * (360 - 200) = 320.
    if (on) scrollTargetY = scale() * (kEditedFieldY - background->position().y);
}

void TorvixerRaceForPrizesForm::scroll() {
    // The parent is what gets moved, and there may be none yet when init calls update.
    if (!parent()) return;
    // Covers half of the remaining way each frame: towards 320 it goes to 160, 240, 280. The step
    // depends on frames, not on elapsed time.
    scrollY += (scrollTargetY - scrollY) * kScrollSharePerFrame;
    // Only the position is rounded. scrollY keeps its fraction, so that small steps are not lost.
    parent()->setPosition({0, std::round(scrollY)});
}

void TorvixerRaceForPrizesForm::updateNavigationButtons() {
    const int selected = getSelectedFormFieldIndex();
    for (const char* name : {"prev_btn", "next_btn"}) {
        if (ImageItem* button = getButtonByName(name)) {
            // Undoes the slide so that the buttons stand still. At scale 2 and a slide of 160 they
            // get 470 - 80 = 390, and 390 * 2 + 160 is again 470 * 2. The slide is rounded as in
            // scroll, or the buttons would tremble.
            button->setPosition({button->position().x, kNavigationY - std::round(scrollY) / scale()});
            button->setVisible(selected >= 0);
        }
    }
    if (ImageItem* previous = getButtonByName("prev_btn")) {
        previous->setEnabled(selected > 0);
        previous->setColor(selected > 0 ? kWhite : kDisabledNavigationColor);
    }
}

int TorvixerRaceForPrizesForm::getSelectedFormFieldIndex() const {
    // Finds the first field that holds the keyboard; -1 means that none is being edited.
    const auto selected = std::ranges::find_if(formFields, &TXTextField::isAttached, &FormField::input);
    return selected != formFields.end() ? static_cast<int>(selected - formFields.begin()) : -1;
}

void TorvixerRaceForPrizesForm::nextFormField() {
    const int selected = getSelectedFormFieldIndex();
    if (selected < 0) return;
    // The index was taken before this, since a detached field could no longer be found. On the
    // last field the keyboard simply closes.
    formFields[selected].input->textField->detachKeyboard();
    if (selected + 1 < std::ssize(formFields)) formFields[selected + 1].input->textField->attachKeyboard();
}

void TorvixerRaceForPrizesForm::prevFormField() {
    const int selected = getSelectedFormFieldIndex();
    if (selected < 0) return;
    (selected > 0 ? formFields[selected - 1] : formFields.back()).input->textField->attachKeyboard();
}

void TorvixerRaceForPrizesForm::toggleTick(std::string_view name, bool& ticked) {
    ImageItem* box = getButtonByName(name);
    // Without a box the flag is left alone too, so it does not change unseen.
    if (!box) return;
    ticked = !ticked;
    swapLooks(*box);
}

void TorvixerRaceForPrizesForm::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "prev_btn") {
        prevFormField();
    } else if (name == "next_btn") {
        nextFormField();
    } else if (name == "close_btn" || name == "back_btn") {
        // The next scene replaces this one, so the answers must be stored before the fields are
        // gone.
        saveForm();
        replaceScene(makeScene<TorvixerRaceForPrizesComplete>());
    } else if (name == "submit_btn") {
        submit();
    } else if (name == "terms_btn") {
        saveForm();
        // Pushed, not replaced, so this form waits underneath with its ticks.
        Director::shared().push(makeScene<TorvixerRaceForPrizesTerms>());
    } else if (name == "agreeToContact_btn") {
        toggleAgreeToContactButton();
    } else if (name == "agree_btn") {
        toggleAgreeButton();
    } else if (name == "continue_btn") {
        saveForm();
        replaceScene(makeScene<TorvixerModeSelect>());
    } else if (name != "whatsThis_btn") {
        AbstractScene::onMenuItemPressed(item);
    }
}

std::string TorvixerRaceForPrizesForm::answerTo(std::string_view name) const {
    for (const auto& [question, input] : formFields) {
        if (question->name == name) return input->getString();
    }
    // A question without a field, such as the code in a competition that has none, counts as an
    // empty answer.
    return {};
}

void TorvixerRaceForPrizesForm::saveForm() const {
    TXUserData* preferences = TXUserData::sharedUserData();
    for (const auto& [question, input] : formFields) {
        // The code is left out because addField takes it from the player's record, not from the
        // stored answers.
        if (input != codeField) preferences->setStringForKey(question->storageKey(), input->getString());
    }
    // A competition without the choice leaves the stored one as it was.
    if (Competition::competitionHasOptIn())
        preferences->setStringForKey(kOptInKey, agreedToContact ? "true" : "false");
}

void TorvixerRaceForPrizesForm::submit() {
    // Comes before the request, so the answers are kept even if sending fails.
    saveForm();
    TXServerManager::sharedManager()->submitForm(
        answerTo("firstName"), answerTo("lastName"), answerTo("email"), answerTo("address1"),
        answerTo("address2"), answerTo("day"), answerTo("month"), answerTo("year"), answerTo("postcode"),
        answerTo(kCode), LevelUtil::STAT_LAST_BEST_LAP, agreedToContact);
    TXUserManager::sharedManager()->flushIfNecessary();
    if (!TXServerManager::DID_ERROR) {
        replaceScene(makeScene<TorvixerRaceForPrizesThanks>());
        return;
    }
    // Replaces what was typed with the first code that is unused after the attempt.
    if (codeField) codeField->setString(TXUserManager::sharedManager()->getFirstUnusedCode());
    // Lies over the form, which keeps its answers for another try.
    Director::shared().push(makeScene<TorvixerErrorPopup>());
}

}  // namespace torvixer
