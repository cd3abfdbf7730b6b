package vorlisk.plugins;

import java.util.Hashtable;

public class ShareFacebook {
    /** Answers from another thread, with what it was sent. */
    public void sendGameRequest(Hashtable<String, String> info, int handle) {
        new Thread(() -> Replies.answer(handle, 2, info, "\uD83D\uDE00")).start();
    }
}
