// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setting_part.h"

#include "console.h"
#include "labels.h"
#include "link_button.h"
#include "links.h"

namespace {

constexpr LinkButtonLook kLinkLook{20, QSize(35, 60), 10, "#AF52DE"};
// Its longer label needs the room: it sits closer to its edges.
constexpr LinkButtonLook kAppleLinkLook{20, QSize(35, 60), 5, "#AF52DE"};

}  // namespace

SettingPart::SettingPart(QWidget* parent) : Panel(parent, panel_frame_style(u"#AF52DE"))
{
    button_bug_report =
        make_link_button(this, "  Bug Report", QRect(140, 30, 280, 50), "media/Extras/mail.png", kLinkLook);
    button_brisola_web =
        make_link_button(this, "  Brisola Webseite", QRect(140, 110, 280, 50), "media/Extras/globe.png", kLinkLook);
    button_brisola_twitter =
        make_link_button(this, "  Brisola Twitter", QRect(140, 190, 280, 50), "media/Extras/message.png", kLinkLook);
    button_other_apps =
        make_link_button(this, "  Other Apps", QRect(140, 270, 280, 50), "media/Extras/app.png", kLinkLook);
    button_apple_brisola = make_link_button(this, "  Universelle Apple App", QRect(140, 350, 280, 50),
                                            "media/Extras/deviceCloud.png", kAppleLinkLook);
    connect(button_bug_report, &QPushButton::clicked, this, &SettingPart::bug_report);
    connect(button_brisola_web, &QPushButton::clicked, this, &SettingPart::brisola_web);
    connect(button_brisola_twitter, &QPushButton::clicked, this, &SettingPart::brisola_twitter);
    connect(button_other_apps, &QPushButton::clicked, this, &SettingPart::other_apps);
    connect(button_apple_brisola, &QPushButton::clicked, this, &SettingPart::brisola_apple);

    label_version = make_label(this, "label_version", QRect(140, 420, 280, 50),
                               "background-color: rgba(255, 255, 255, 0); font-size: 18pt; border: none;");
    label_version->setText(QStringLiteral("VERSION: " BRISOLA_VERSION));
    label_version->setWordWrap(true);
    label_version->setAlignment(Qt::AlignCenter);
}

void SettingPart::bug_report()
{
    console::line("Bug report Clicked!");
    links::open(links::kSupportMail);
}

void SettingPart::brisola_web()
{
    console::line("Brisola Web Clicked!");
    links::open(links::kWebsite);
}

void SettingPart::brisola_twitter()
{
    console::line("Brisola Twitter Clicked!");
    links::open(links::kTwitter);
}

void SettingPart::other_apps()
{
    console::line("Other Apps Clicked!");
    links::open(links::kOtherApps);
}

void SettingPart::brisola_apple()
{
    console::line("Apple Brisola Clicked!");
    links::open(links::kAppleApp);
}
