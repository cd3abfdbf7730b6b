package vorlisk.plugins;

import java.util.Map;

public class UserFacebook extends Recorder {
    public boolean isLoggedIn() { return true; }

    public String getUserID() {
        record();
        return "42";
    }

    public void login(long handle) { Replies.answer(handle, 0, Map.of(), "welcome"); }
}
