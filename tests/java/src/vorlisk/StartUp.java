package vorlisk;

import vorlisk.plugins.AdsAdmob;
import vorlisk.plugins.Replies;

/** Starts the game as an activity would. The plugins print the calls that they get. */
public class StartUp {
    private static final int VIDEO_CLOSED = 74;

    public static void main(String[] arguments) {
        GameActivity activity = new GameActivity();
        System.out.println("launched: " + activity.launch(arguments[0]));
        activity.initializeSocialManager();
        activity.initializeSocialManager();

        // Only a running game hears this. It loads the next video, and that ends the run.
        AdsAdmob.onVideoLoaded = GameActivity::requestExit;
        Replies.report("AdsAdmob", VIDEO_CLOSED, "");
        System.out.println("ran: " + activity.run());
    }
}
