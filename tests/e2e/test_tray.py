"""The tray icon of Umbrix: there while the program runs, gone when it ends, and its menu."""

import subprocess
import unittest

from harness import UmbrixTestCase, wait_until

RUN_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Run"
USER_RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
QUOTED_PATH = '"C:\\umbrix\\Umbrix.exe"'


def run_value_of(session, key):
    """The data of the Run value "Umbrix" under `key` as reg.exe shows it; None when there is none."""
    done = session.run(["reg", "query", key, "/v", "Umbrix"])
    if done.returncode != 0:
        return None
    for line in done.stdout.decode(errors="replace").splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) >= 2 and parts[0] == "Umbrix" and parts[1] == "REG_SZ":
            return parts[2] if len(parts) > 2 else ""
    return None


class TrayIcon(UmbrixTestCase):

    def run_value(self):
        done = self.session.run(["reg", "query", RUN_KEY, "/v", "Umbrix"])
        return done.stdout.decode(errors="replace") if done.returncode == 0 else None

    def test_the_icon_shows_while_the_program_runs_and_goes_with_it(self):
        self.assertFalse(self.tray_icon_shown())
        umbrix = self.start_umbrix()
        self.wait_ready(umbrix)
        self.wait_for_tray_icon(True)
        self.screenshot("icon-in-tray")
        self.assertEqual(self.close_umbrix(umbrix), 0)
        self.wait_for_tray_icon(False)
        self.screenshot("icon-gone")

    def test_start_with_windows_from_the_menu_writes_the_run_value_and_close_ends_the_program(self):
        umbrix = self.start_umbrix()
        self.wait_ready(umbrix)
        self.wait_for_tray_icon(True)
        self.open_tray_menu()
        self.screenshot("menu-open")
        self.choose_from_menu("w")  # "Start with &Windows"
        value = wait_until(self.run_value, 10, "the Run value Umbrix exists")
        # Wine lets every program write the machine's key: the value is there, the path quoted.
        self.assertIn(QUOTED_PATH, value)
        self.screenshot("autostart-chosen")

        self.open_tray_menu()
        self.screenshot("menu-again")
        self.choose_from_menu("up", "enter")  # "&Close Umbrix", the last entry: no windows are hidden, so no question
        self.assertEqual(umbrix.wait_exit(), 0)
        self.screenshot("closed-from-menu")
        self.assertIn("AutoStart=1", self.settings_text())

    # "&Change Icon..." -------------------------------------------------------------------------

    SHELL32 = r"%SystemRoot%\SYSTEM32\shell32.dll"

    def settings_text(self):
        path = self.program_folder / "QZ.ini"
        return path.read_text(errors="replace") if path.exists() else "(no QZ.ini)"

    def icon_settings(self):
        """(IconFile, IconIndex) once QZ.ini holds both, else None. The program writes them one
        after the other, each a whole new file: a read between the two sees only the first."""
        values = dict(line.split("=", 1) for line in self.settings_text().splitlines() if "=" in line)
        if "IconFile" not in values or "IconIndex" not in values:
            return None
        return values["IconFile"], values["IconIndex"]

    def test_change_icon_stores_the_pickers_answer_and_the_next_start_shows_that_icon(self):
        # Wine's PickIconDlg shows no dialog: it confirms at once the file and icon 0 it was
        # opened at. So this drives the real menu entry, the real picker call, the extraction and
        # the settings write; choosing another icon and cancelling are covered against the sim.
        umbrix = self.start_umbrix()
        self.wait_ready(umbrix)
        self.wait_for_tray_icon(True)
        self.screenshot("program-icon")
        self.open_tray_menu()
        self.screenshot("menu-with-change-icon")
        self.choose_from_tray_menu("&Change Icon...")
        stored = wait_until(self.icon_settings, 10, "IconFile and IconIndex are written", self.settings_text)
        self.assertEqual(stored, (self.SHELL32, "0"))
        self.screenshot("icon-changed")
        self.assertEqual(self.close_umbrix(umbrix), 0)
        self.assertEqual(self.icon_settings(), stored, "the full save at the close leaves them alone")

        umbrix = self.start_umbrix("second")
        self.wait_ready(umbrix)
        self.wait_for_tray_icon(True)
        self.screenshot("next-start-with-chosen-icon")
        self.assertEqual(self.close_umbrix(umbrix), 0)


class StartWithWindows(UmbrixTestCase):
    """"Start with &Windows" for a standard user: the machine's Run key is closed to them, as on
    Windows (Wine opens it to all and runs every program as an administrator: wintool gives the
    key Windows' permissions and starts Umbrix.exe with the Administrators group deny-only)."""

    def machine_value(self):
        return run_value_of(self.session, RUN_KEY)

    def user_value(self):
        return run_value_of(self.session, USER_RUN_KEY)

    def choose_start_with_windows(self):
        self.open_tray_menu()
        self.choose_from_tray_menu("Start with &Windows")
        wait_until(lambda: not self.popup_menus(), 10, "the menu closes", self.describe_windows)

    def wait_for_user_value(self, expected):
        return wait_until(lambda: self.user_value() == expected, 10,
                          f"the user's Run value is {expected!r}", lambda: f"user {self.user_value()!r}, "
                          f"machine {self.machine_value()!r}")

    def test_a_standard_user_gets_the_quoted_path_under_the_users_run_key_and_the_mark_reads_it_back(self):
        self.wintool.restrict_run_key()
        umbrix = self.start_umbrix(standard_user=True)
        self.wait_ready(umbrix)
        self.wait_for_tray_icon(True)

        # On: the machine's key refuses, the user's takes the quoted path.
        self.choose_start_with_windows()
        self.wait_for_user_value(QUOTED_PATH)
        self.assertIsNone(self.machine_value(), "a standard user cannot write the machine's key")
        self.open_tray_menu()
        self.screenshot("menu-with-start-with-windows-on")
        self.choose_from_menu("escape")

        # The value goes from outside: the mark reads the registry, so the next choice turns it on
        # again (a remembered mark would have turned it off).
        self.assertEqual(self.session.run(["reg", "delete", USER_RUN_KEY, "/v", "Umbrix", "/f"]).returncode, 0)
        self.open_tray_menu()
        self.screenshot("menu-with-start-with-windows-off")
        self.choose_from_menu("escape")
        self.choose_start_with_windows()
        self.wait_for_user_value(QUOTED_PATH)

        # Off: the value goes.
        self.choose_start_with_windows()
        self.wait_for_user_value(None)

        # An older version's unquoted value names this program too: the choice turns it off.
        self.assertEqual(self.session.run(["reg", "add", USER_RUN_KEY, "/v", "Umbrix", "/d",
                                           r"C:\umbrix\Umbrix.exe", "/f"]).returncode, 0)
        self.choose_start_with_windows()
        self.wait_for_user_value(None)
        self.assertIsNone(self.machine_value())
        self.assertEqual(self.close_umbrix(umbrix), 0)
        self.assertFalse((self.program_folder / "Umbrix.log").exists(), "nothing failed on the way")


if __name__ == "__main__":
    unittest.main()
